#pragma once
// The tray icon's decisions: which phase a tick shows, which alert icon, the
// tooltip, and what a click or a menu item does. The Qt side applies them.
#include "base/text.h"

// The attention request and the blink phase, main thread only.
struct Tray_state {
    int Tray_flag = 0;         // 1: blink the alert icon (advisories, alarms)
    int Tray_blink_phase = 0;  // flips on every Update_tray
};

// The program's one tray state. The advisory indicator and the alarms raise
// Tray_flag; a click on the icon and its show and hide items clear it.
extern Tray_state Tray_data;

// The menu, numbered from 1 in the order it is built.
enum Tray_menu_item {
    Tray_item_exit = 1,       // "Exit <name>"
    Tray_item_first_view = 2,  // "View Alarms" ...
    Tray_item_last_view = 8,   // ... "View Neighborhood Orvelcast!"
    Tray_item_hide = 9,       // "Hide <name>"
    Tray_item_show = 10,      // "View <name>"
    Tray_item_hide_menu = 11,
    Tray_item_count = 11,
};

// The view number of items 2..8 (20 down to 14); 0 for any other item.
int Tray_item_view(int item);
// The item of view `view`, or 0 when no item shows it.
int Tray_view_item(int view);

// The alert icon file (in the program's icons folder) for the attention
// state: red for an alarm at any level, else the advisory level's colour;
// nullptr with no level 1..4 and no alarm (the icon is left as it is).
const char* Alert_icon_file(int warning_flag, int alarm_flag);

// One tick of the icon: the alert phase when the request is up and the blink
// phase is 1, else the temperature phase. Flips the blink phase.
enum class Tray_phase { Alert, Temperature };
Tray_phase Next_tray_phase(Tray_state& state);

// "<time> <city>, <state>...<conditions>".
Text<256> Tray_tooltip(const char* time_text, const char* city, const char* state,
                       const char* conditions);

// How the menu looks when it opens: the item of the window's current state
// dimmed ("View" while shown, "Hide" while hidden) and the current view's
// item checked (0: none).
struct Tray_menu_look {
    bool hide_dimmed;
    bool show_dimmed;
    int checked_item;
};
Tray_menu_look Tray_menu_on_open(bool window_visible, int view);

enum class Taskbar_event { Left_click, Right_click, Menu_closed, Other };

// What one event of the icon does. `window` says what happens to the main
// window; a view switch comes after the window is shown, so that the map and
// radar views load.
struct Tray_reaction {
    enum Window { Keep, Show_refreshed, Show, Hide } window = Keep;
    int view = 0;          // switch to this view (0: none)
    bool quit = false;
    bool clear_request = false;  // Tray_flag becomes 0
    bool open_menu = false;      // prepare the menu (Tray_menu_on_open)
    bool close_menu = false;
};
Tray_reaction TaskbarIcon_reaction(Taskbar_event event, int item, bool window_visible);
