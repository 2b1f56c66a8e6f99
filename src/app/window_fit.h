#pragma once
// The main window's size policy: never larger than 795 x 620, and scroll bars
// exactly where the content does not fit.

#include "base/window_geometry.h"

constexpr int Chrome_height = Max_window_height - View_area_height;
// Room above the stations table: the header allowance plus a margin.
constexpr int Table_header_allowance = 150;

struct Window_fit {
    int height = 0;  // the window's new size
    int width = 0;
    bool horizontal_bar = false;
    bool vertical_bar = false;
    bool reset_horizontal = false;  // scroll position back to 0
    bool reset_vertical = false;
};

// `height` and `width` are the window's size now. In the stations view
// (`stations_view`) the height needed is the table's height plus the header
// allowance; otherwise it is the full 620.
Window_fit Fit_window(int height, int width, bool stations_view, int table_height);
