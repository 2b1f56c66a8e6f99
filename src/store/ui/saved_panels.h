#pragma once
// Saving and restoring panels' settings in "setup.bin", each panel under its
// own index (store/settings_index.h). Once a quit path has set the quit flag
// nothing is saved any more: restoring the defaults must leave the settings
// file removed. Main thread only.

// The panel's state saved or restored under `index`. A save after the quit
// flag, or of a panel that is not loaded, writes nothing and returns a
// negative number. A restore gives RecallPanelState's result.
int Save_panel(int panel, int index);
int Recall_panel(int panel, int index);

// Start-up's reads: each panel's state, then what is derived from it again
// (the maps and radar choices, the alarm limits).
// The tray-icon drawing area (17) is loaded before its read would happen, so
// its read does nothing; the picture is drawn afresh at every tick.
int Recall_icon_panel();
int Recall_radar_panel();
int Recall_alert_panel();
int Recall_warning_panel();
int Recall_alarm_panel();
int Recall_menu_panel();
int Recall_maps_panel();

// The live panel (index 6), saved at once when a favourite is added.
int Save_live_panel();

// The exit save: main window, maps, radar, live, US advisories, local
// advisories, alarms, balloon panel (with its position; nothing while it is
// not loaded), tray-icon drawing area, in that order.
void Save_active_panels();

// The restore-defaults command: after the confirmation, removes "setup.bin"
// and ends the program without the exit save, so the next start takes the
// shipped settings. When the file cannot be removed an error pop-up says so
// and the program keeps running. Returns 0.
int Restore_defaults();
