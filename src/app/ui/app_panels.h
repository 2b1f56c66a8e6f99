#pragma once
// Control names of the application shell's panels: the main window, the status
// strip, and the browser panels.

namespace menu_panel {
constexpr const char* View_scroll = "view_scroll";
constexpr const char* View_area = "view_area";
constexpr const char* Menu_bar = "menu_bar";
constexpr const char* Search_box = "search_box";  // on the toolbar
}  // namespace menu_panel

namespace status_panel {
constexpr const char* Status_text = "status_text";
constexpr const char* Warning_picture = "warning_picture";
constexpr const char* Alarm_picture = "alarm_picture";
}  // namespace status_panel

// webmap, banner, logo, rlogo, brandicon: one browser each.
namespace browser_panel {
constexpr const char* Browser = "browser";
}

