#pragma once
// Control names of the brand's own controls on the panels, and of the maps
// and radar views.

namespace brand_controls {
// The browser of each browser panel (web image view, banner, logos, icon).
constexpr const char* Browser = "browser";
// A brand-icon picture (live, maps, radar, warning and alert panels).
constexpr const char* Brand_icon = "brand_icon";
constexpr const char* Brand_icon_left = "brand_icon_left";  // radar view
// The live panel's advertising button.
constexpr const char* Buy_button = "buy_button";
// The progress indicators of the status strip and the web image view.
constexpr const char* Progress = "progress";
}  // namespace brand_controls

namespace maps_panel {
constexpr const char* Country = "country";
constexpr const char* Region = "region";
constexpr const char* Map_type = "map_type";
constexpr const char* Animate = "animate";
}  // namespace maps_panel

namespace radar_panel {
constexpr const char* Radar_kind = "radar_kind";
constexpr const char* Animate = "animate";
constexpr const char* Radregion = "radregion";  // filled by the home feed
constexpr const char* Nexrad = "nexrad";        // likewise
}  // namespace radar_panel
