#pragma once
// Where the program lives and keeps its data, and the first-run steps on it.
// Main thread only.
#include <string>
#include <string_view>

#include "base/text.h"

using Path_text = Text<260>;

struct Program_dirs {
    Path_text Directory_name;  // the program directory (menu.uir, icons/, sounds/, data/)
    Path_text Data_dir;        // the data directory
    Path_text Directory_data;  // Data_dir/data: downloads and setup.bin
    Path_text Directory_csv;   // Data_dir/csv: the CSV export
};

extern Program_dirs Dirs;

// The data directory: $NIMBREL_DATA_DIR when set and not empty, else
// $XDG_DATA_HOME/nimbrel, else $HOME/.local/share/nimbrel.
std::string Data_dir_from_environment();

// Why the program cannot keep its files: the folder that failed and the
// system's reason ("Not a directory", "Permission denied", ...).
struct Data_dir_problem {
    std::string folder;
    std::string reason;
};

// Fills Data_dir, Directory_data and Directory_csv from `data_dir`, creates
// the three directories and checks that each takes a new file (by creating and
// removing one, so it holds for root and read-only file systems alike).
// Returns true when all three are usable; otherwise false, with the first
// folder that is not and why in *problem when given.
bool Make_data_dirs(const std::string& data_dir, Data_dir_problem* problem = nullptr);

// On a first run (no setup.bin in Directory_data) copies the shipped
// <program_dir>/data/setup.bin there. A settings file that exists is never
// touched. Returns true when a copy was made.
bool Seed_settings_file(const std::string& program_dir);

// The sponsor code from <program_dir>/data/sponsor.dat: the last line read
// (lines of at most 79 bytes; a longer line is read in pieces), without its line
// end; an empty file gives "". A missing or unreadable file gives "tessaly".
std::string Read_sponsor_code(const std::string& program_dir);

// "<dir>/<name>".
std::string Join_path(const std::string& dir, const std::string& name);

// "<Directory_data>/<name>".
std::string Feed_file(std::string_view name);
// "<Directory_data>/setup.bin", the saved settings.
std::string Settings_file();
// "<Directory_data>/fav<slot>.txt".
std::string Fav_file(int slot);
