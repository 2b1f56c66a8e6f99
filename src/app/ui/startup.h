#pragma once
// Start-up, the main loop and shutdown.
#include <QString>

#include <QStringList>

// The folders where the program's files (menu.uir, icons/, sounds/, data/ and
// nimbrel.conf) are looked for, in order: $NIMBREL_PROGRAM_DIR alone when set;
// else the executable's folder, <prefix>/share/nimbrel beside its bin/, and
// the share folder it was built for.
QStringList Program_dir_candidates();
// The first candidate that holds menu.uir, else the last one.
QString Find_program_dir();

// Brings the program up in its fixed order: data directories, first-run copy of
// the settings file, panels, browser views, sponsor code, saved settings,
// toolbar, brand, tray icon, the first-run location prompt and the main
// window. Returns 0; or -1 when the data folders cannot be created or written
// (after the "Data Folder Error" pop-up) or when the panels cannot be loaded
// (after the "Support File Error" pop-up).
// The "Support File Error" pop-up names `searched` (by default the program
// folder alone).
int Startup(const QString& program_dir, const QString& data_dir,
            const QStringList& searched = {});

// Handles events until a quit path sets Quit.
void Main_loop();

// Removes the tray icon and toolbar and discards every panel.
void Shutdown();

// The whole run: Startup, Main_loop, Shutdown. Returns the program's status.
int Nimbrel_main();
