#pragma once
// Control names of the application shell's panels: the main window, the status
// strip, the browser panels and the about panel.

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


namespace about_panel {
constexpr const char* Version = "version";            // whole number, e.g. 100
constexpr const char* Last_version = "last_version";  // e.g. 1.00
constexpr const char* Close = "close";
}  // namespace about_panel
