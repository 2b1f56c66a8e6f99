#pragma once
// The program's command line: no arguments starts the program; the options
// below answer and end at once, without a display.
//
//   --help             what the program is and its options
//   --version          the program's name and version
//   --print-feed FILE  a saved home feed read by the program's parser and
//                      printed as JSON ("--print-feed=FILE" also works)
//
// Any other option that starts with "--" is an error. Arguments that start
// with a single "-", and their values, belong to the toolkit (-platform
// offscreen, -display :1, ...) and are left to it.
#include <string>
#include <vector>

struct Command_line {
    enum Action { Run, Help, Version, Print_feed, Bad } action = Run;
    std::string file;   // Print_feed: the feed to read
    std::string error;  // Bad: one line that says what is wrong
};

Command_line Read_command_line(const std::vector<std::string>& arguments);

// The program's version as shown to users ("1.00").
extern const char* const Program_version;

std::string Help_text();
std::string Version_text();
