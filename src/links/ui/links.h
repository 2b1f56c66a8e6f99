#pragma once
// Service links, the version check and the program options as the rest of the
// program reaches them. Until their code is built these do little: the
// version file comes from its default address.
#include <string>

// Program options: start hidden, the update interval in minutes (0 for real
// time), the options panel and its menu command.
struct Program_options {
    int Start_hidden = 0;
    int Update_timer = 15;
};

extern Program_options Options;

inline int& Start_hidden = Options.Start_hidden;
inline int& Update_timer = Options.Update_timer;
int Recall_program_panel();
void Discard_program_panel();
void Program_menu();

// Menu commands that open pages or panels.
void About_menu();
void Tessaly_menu();
void Corvane_menu();

// Version check: the version file's address (the brand's url_update) and its
// reader.
std::string Url_update();
void Process_upgrade();
