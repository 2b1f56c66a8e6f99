#pragma once
// Control names of the brand's own controls on the panels, and of the maps
// and radar views.

namespace brand_controls {
// The browser of each browser panel (web image view, banner, logos, icon).
constexpr const char* Browser = "browser";
// A brand-icon picture (live, maps, radar, warning and alert panels).
constexpr const char* Brand_icon = "brand_icon";
constexpr const char* Brand_icon_left = "brand_icon_left";  // radar view
// The live panel's advertising button, at the right of the favourites' title.
constexpr const char* Buy_button = "buy_button";
// The live panel's brand icon beside the forecast's title.
constexpr const char* Brand_icon_forecast = "brand_icon_forecast";
// The live panel's credits text: where the conditions come from.
constexpr const char* Credits = "credits";
// A thin rule drawn in the brand's frame colour (live, maps, radar, warning
// and alert panels; the alarms panel has three).
constexpr const char* Rule = "rule";
constexpr const char* Rule_2 = "rule_2";
constexpr const char* Rule_3 = "rule_3";
// Over the logo view: opens the brand's home page.
constexpr const char* Tessaly_link = "tessaly_link";
// On the right-hand logo view: reloads its page.
constexpr const char* Refresh_rlogo = "refresh_rlogo";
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
