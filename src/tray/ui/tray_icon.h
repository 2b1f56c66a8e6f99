#pragma once
// The notification-area icon: the live temperature drawn into it every tick,
// blinking an alert icon while an advisory or an alarm asks for attention, its
// tooltip, and what its clicks and menu do. Main thread only.
#include <functional>
#include <string>

#include "tray/tray_rules.h"

// The installed icon (0 before start-up installs it).
extern int TrayIconHandle2;

// What the icon asks of the shell, installed at start-up.
struct Tray_commands {
    std::function<void(int show)> Hide_panels;  // shows with a refresh, or hides
    std::function<void(int view)> Show_view;    // switches the main window's view
    std::function<int()> Current_view;
    std::function<void()> Quit_program_callback;
};
void Install_tray_commands(Tray_commands commands);

// Makes the icon folder below the data directory and clears the tray state.
void Create_tray_icon_state();
// The icon's handler: `event` is a platform Tray_event, `menu_item` the item
// chosen (0 for clicks and a dismissed menu).
void TaskbarIconCB(int event, int menu_item);
// One tick of the icon: the alert icon or the temperature and tooltip; then
// the blink phase flips. Where the desktop has no notification area the alert
// state shows on the status strip instead.
void Update_tray();
// "<data dir>/icons/temp.ico".
std::string Temp_icon_path();
