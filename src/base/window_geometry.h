#pragma once
// The main window's grid, as the forms lay it out: the window is at most
// 795 x 620; below the menu bar and toolbar lies the view area, which holds
// the brand banner on top, the view on show, and the status strip at the foot.

constexpr int Max_window_width = 795;
constexpr int Max_window_height = 620;
constexpr int View_area_height = 554;
constexpr int Banner_height = 64;
constexpr int Status_strip_height = 24;
// Every view's height: what the banner and the status strip leave (466).
constexpr int View_height = View_area_height - Banner_height - Status_strip_height;
