/*
 * Decides what a tick or a tray event should lead to and leaves the doing to the caller.
 * Next_tray_phase alone changes state, in the Tray_state it is given. The view items rest on one
 * mapping, item + view = 22, used one way to check the current view's item and the other way to
 * switch views.
 */
#include "tray/tray_rules.h"

Tray_state Tray_data;

int Tray_item_view(int item) {
    if (item < Tray_item_first_view || item > Tray_item_last_view) return 0;
    return 22 - item;  // item 2 is the alarms view (20), item 8 the first view (14)
}

int Tray_view_item(int view) {
    // View 17 gives item 5; view 5 gives 17, past the last view item, and so 0.
    const int item = 22 - view;
    return item >= Tray_item_first_view && item <= Tray_item_last_view ? item : 0;
}

const char* Alert_icon_file(int warning_flag, int alarm_flag) {
    if (alarm_flag == 1) return "alert_red.ico";
    switch (warning_flag) {
        case 1: return "alert_green.ico";
        case 2: return "alert_yellow.ico";
        case 3: return "alert_amber.ico";
        case 4: return "alert_red.ico";
        default: return nullptr;
    }
}

Tray_phase Next_tray_phase(Tray_state& state) {
    // Taken before the flip: with the request up and the phase at 0, ticks give Temperature,
    // Alert, Temperature. The phase also flips while the request is down.
    const Tray_phase phase = state.Tray_flag && state.Tray_blink_phase == 1 ? Tray_phase::Alert
                                                                            : Tray_phase::Temperature;
    state.Tray_blink_phase = state.Tray_blink_phase ? 0 : 1;
    return phase;
}

Text<256> Tray_tooltip(const char* time_text, const char* city, const char* state,
                       const char* conditions) {
    Text<256> tip;
    tip.format("%s %s, %s...%s", time_text, city, state, conditions);
    return tip;
}

Tray_menu_look Tray_menu_on_open(bool window_visible, int view) {
    return {!window_visible, window_visible, Tray_view_item(view)};
}

Tray_reaction TaskbarIcon_reaction(Taskbar_event event, int item, bool window_visible) {
    Tray_reaction r;
    if (event == Taskbar_event::Left_click) {
        r.window = window_visible ? Tray_reaction::Hide : Tray_reaction::Show_refreshed;
        r.clear_request = true;
    } else if (event == Taskbar_event::Right_click) {
        r.open_menu = true;
    } else if (event == Taskbar_event::Menu_closed) {
        r.close_menu = true;
    }
    // Judged apart from the event, so a menu choice arriving as Menu_closed both closes the menu
    // and does its item's work.
    if (item == Tray_item_exit) {
        r.quit = true;
    } else if (const int view = Tray_item_view(item)) {
        r.view = view;
        r.window = Tray_reaction::Show;
    } else if (item == Tray_item_hide) {
        r.window = Tray_reaction::Hide;
        r.clear_request = true;
    } else if (item == Tray_item_show) {
        r.window = Tray_reaction::Show;
        r.clear_request = true;
    } else if (item == Tray_item_hide_menu) {
        r.close_menu = true;
    }
    return r;
}
