#pragma once
// Control names of the about panel and the status strip's upgrade indicator.

namespace about_panel {
constexpr const char* Version = "version";            // whole number, e.g. 100
constexpr const char* Last_version = "last_version";  // newest version, e.g. 1.00
constexpr const char* Upgrade = "upgrade";            // the upgrade command
constexpr const char* Close = "close";
}  // namespace about_panel

namespace status_panel_upgrade {
constexpr const char* Indicator = "upgrade_indicator";  // QToolButton, hidden until newer
}
