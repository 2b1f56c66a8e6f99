/*
 * Provides the options with their default values and menu and panel functions that do nothing. The
 * option and upgrade sources define the same names, so one program can link only one of the two
 * sets.
 */
#include "links/ui/links.h"

#include "links/version_address.h"

Program_options Options;
int Recall_program_panel() { return 0; }
void Discard_program_panel() {}
void Program_menu() {}

void About_menu() {}
void Tessaly_menu() {}
void Corvane_menu() {}

std::string Url_update() { return Default_update_address(); }
void Process_upgrade() {}
