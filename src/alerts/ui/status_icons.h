#pragma once
// The status strip's advisory and alarm pictures.

// Shows "icons/<icon_file>" of the program's directory in the status strip's
// picture `name`; a missing file leaves the picture empty. The picture keeps
// the file's name in its "icon_file" property, for tests and accessibility.
void Show_status_icon(const char* name, const char* icon_file);

// The advisory picture for the advisory level in force, named "Advisories"
// for assistive technology with the state as its description ("Advisory:
// Tornado Warning", "No advisories"). A change of state is announced.
void Show_advisory_picture();

// The alarm picture for the last alarm check, the same way: "Alarms", with
// "No alarms" or the alarm message.
void Show_alarm_picture();

// The main window is on screen.
bool Main_window_shown();
