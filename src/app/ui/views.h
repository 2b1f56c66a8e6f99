#pragma once
// The main window's seven views, its menu bar and toolbar, and the location
// settings panel's opening and closing.
#include <string>
#include <vector>

// View identifiers: the menu-bar items of the views.
enum View_id {
    View_live = 14,
    View_net = 15,
    View_maps = 16,
    View_radar = 17,
    View_warning = 18,
    View_alert = 19,
    View_alarm = 20,
};

// Fixed menu-bar command identifiers.
enum Menu_item_id {
    Item_settings = 7,
    Item_refresh = 12,
    Item_about = 22,
    Item_brand_site = 23,
    Item_service_site = 24,
    Item_units = 30,
    Item_csv = 31,
    Item_program = 32,
    Item_exit = 33,
    Item_find = 34,
    Item_home = 35,
    Item_restore = 36,
    Item_faq = 37,
    Item_recorded = 38,
};


// Connects the main window's menu-bar items to their commands.
void Connect_menu_bar();
// Runs the menu-bar command with identifier `item`, as if it were chosen.
void Run_menu_command(int item);
// The menu-bar handler of the seven views.
void MenuCallback(int item);
// Shows the view named by `Menu`; picking the view already shown changes nothing.
void Menu_callback();
// True when the menu-bar item `item` carries a check mark.
bool Menu_item_checked(int item);

void ConstructToolbar();

// Opens the location settings panel (loading and restoring it when needed).
void Settings_menu();
// Loads the settings panel when not loaded, restores it from index 1 and reads
// it. Returns the restore's result (No_saved_state on a first run).
int Settings_menu_callback();
// The settings panel's close button: refuses an empty location (returns -1,
// panel stays open); otherwise saves index 1 and discards the panel.
int Close_settings();

