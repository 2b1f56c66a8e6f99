#pragma once
// The status strip's advisory and alarm pictures.

// Shows "icons/<icon_file>" of the program's directory in the status strip's
// picture `name`; a missing file leaves the picture empty. The picture keeps
// the file's name in its "icon_file" property, for tests and accessibility.
void Show_status_icon(const char* name, const char* icon_file);

// The main window is on screen.
bool Main_window_shown();
