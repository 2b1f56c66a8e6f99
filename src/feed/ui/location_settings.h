#pragma once
// Reads the location settings panel into the home settings and makes them the
// location on display; dims the coordinates while they are locked.
void Get_location_settings();

// The coordinate lock's handler: dims or undims the coordinate fields at once,
// then reads the settings again.
void Lock_lon_lat_callback();

// Wires the settings panel's own fields to their handlers: a click on the
// coordinate lock (not a value restored from the settings file) runs its
// handler. The panel's buttons are the main window's.
void Connect_location_settings_fields();
