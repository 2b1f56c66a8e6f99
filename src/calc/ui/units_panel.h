#pragma once
// The units panel: the user's choice of unit per kind of quantity and the date
// and time styles. The choices are read into `Conversions`, `Date_format` and
// `Time_format` when the panel is restored (at start-up and when it is opened)
// and when it is closed with its Close button or its window's close box;
// clicking a unit button alone changes nothing that is shown.

// Menu command: opens the panel (loading and restoring it when needed) and
// brings it to the front.
void Conversion_menu();

// Loads the panel into `PanelConversion` unless it is loaded already, restores
// it from index 2 of the settings file and reads the choices. Returns the
// restore's result (No_saved_state when nothing was saved yet: every group then
// keeps the form's US units), or the negative load result when the panel could
// not be loaded; 0 when it was loaded already.
int Conversion_menu_callback();

// Reads the panel into `Conversions` (each group's first button that is on; a
// group with none on reads as choice 0), `Date_format` and `Time_format`. Does
// nothing while the panel is not loaded, so a missing panel never resets the
// user's units to the US ones.
void Get_conversion_settings();

// Unit button handlers, one per group: set the clicked button `control` on and
// every other button of its group off. A name outside the group is ignored.
// The choice is read only when the panel is closed. Return 0.
int Temp_convert(int panel, const char* control);
int Wind_convert(int panel, const char* control);
int Barometer_convert(int panel, const char* control);
int Rain_convert(int panel, const char* control);
int Altitude_convert(int panel, const char* control);  // the distance group
int Dist_convert(int panel, const char* control);      // the rainfall group

// The Close button: reads the choices, saves and discards the panel, has the
// displays take the new units (the thermometer's scale) and starts a full
// refresh.
// Does nothing when the panel is not loaded. Returns 0.
int Close_conversion();

// Saves the panel under index 2, discards it and sets `PanelConversion` to 0.
void Close_conversion_settings();

