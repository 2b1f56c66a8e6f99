#pragma once
// Control names of the stations view (net.ui).

namespace net_panel {
constexpr const char* Heading = "heading";          // QLabel: the view's title
constexpr const char* Summary = "summary";          // QLabel: station count and what a double-click does
constexpr const char* Table = "table";              // QTableWidget: one row per station, 12 columns
constexpr const char* Placeholder = "placeholder";  // QLabel over the table: while rebuilding, or when empty
}  // namespace net_panel
