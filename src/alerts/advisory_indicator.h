#pragma once
// What the advisory level shows: the status strip's icon and the tray
// icon's attention request.

// The icon file (in the program's "icons" folder) of level 0 to 4; a level out
// of range shows as 0.
const char* Warning_icon_file(int level);

// The tray request after an advisory update at `level`: when the level differs
// from `last_level`, the request is raised for a level above 0 while the main
// window is hidden and cleared otherwise, except that an active alarm's
// request stands; `last_level` then takes the level. An unchanged level leaves
// both alone.
void Warning_tray_request(int level, int& last_level, bool window_shown, int alarm_flag,
                          int& tray_flag);
