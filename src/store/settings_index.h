#pragma once
// Where each panel's settings live in "setup.bin", and in which order they
// are written at exit.

enum Settings_index {
    Index_settings = 1,  // location settings
    Index_units = 2,
    Index_menu = 3,      // main window
    Index_radar = 5,
    Index_live = 6,      // live view, with the favourites list
    Index_alert = 8,     // US advisories view
    Index_warning = 9,   // local advisories view
    Index_alarm = 11,
    Index_program = 13,  // program options
    Index_csv = 14,
    Index_balloon = 16,
    Index_icon = 17,     // tray-icon drawing area
    Index_maps = 18,
};

// The quit paths write these, in this order.
constexpr int Exit_save_order[] = {Index_menu,    Index_maps,  Index_radar,
                                   Index_live,    Index_alert, Index_warning,
                                   Index_alarm,   Index_balloon, Index_icon};

// The live station restored from the station selector: rows 1 to Max_rows;
// anything else falls back to row 1.
int Restored_station_row(long long value);
