#pragma once
// The CSV export as the program runs it: its settings panel (interval and
// folder, saved under index 14), the row written at the end of a live refresh
// in a due minute, the folder chooser, and opening the file and the readme.
// Main thread only.
#include <functional>
#include <string>

#include "base/text.h"

struct Csv_export_state {
    int PanelCsv = 0;
    int Csv_file_timer = 0;          // minutes between rows, 0 = off
    Text<260> Create_csv_pathname;   // "<folder>/data.csv"; empty: no path fits
};
extern Csv_export_state Csv_export;

// The menu command: the panel, loaded and filled when needed, shown.
void Csv_menu();
// Loads the panel when it is not loaded, restores its state and reads the
// settings. Returns the restore's result.
int Csv_menu_callback();
// Discards the panel without saving (start-up, after taking the settings).
void Discard_csv_panel();
// Reads the interval and the folder; an empty folder becomes the program's csv
// folder, also in the field.
void Get_csv_settings();
// The close button and the window's close box: reads the settings, saves the
// panel under index 14 and discards it.
int Close_csv_callback();
// The folder button: the chosen folder becomes the file's folder.
int Browse_createcsv();
// The open button: data.csv in the desktop's program for it.
int Open_file();
// The help button: "readme.txt" of the program's csv folder (written when it
// is missing), in the desktop's program for it.
int Csv_help();

// Writes the live station's row when due (end of each live refresh): only
// while the live row holds a station of the last feed. A folder that is
// missing, read-only or a file keeps the old file and says nothing.
void Create_csv_file();

// Tests replace the desktop's file opener with a recorder; nullptr restores it.
void Set_file_opener(std::function<void(const std::string& path)> opener);
