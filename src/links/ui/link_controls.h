#pragma once
// Control names of the link buttons on the panels that have them.

namespace link_buttons {
// Live panel.
constexpr const char* Station = "link_station_history";  // the live station's history
constexpr const char* Forecast = "link_forecast";        // the location's forecast page
constexpr const char* Star = "link_night_sky";           // the night sky
// Maps, radar, US advisories and local advisories views.
constexpr const char* Maps = "link_maps";
constexpr const char* Radar = "link_radar";
constexpr const char* Radar_faq = "link_radar_help";
constexpr const char* Warning_map = "link_severe_map";
constexpr const char* Severe = "link_severe";
}  // namespace link_buttons
