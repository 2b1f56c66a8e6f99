#pragma once
// Control names of the location settings panel.

namespace settings_panel {
constexpr const char* City = "city";
constexpr const char* State = "state";
constexpr const char* Zip = "zip";
constexpr const char* International = "international";
constexpr const char* Latitude = "latitude";
constexpr const char* Longitude = "longitude";
constexpr const char* Lock_lon_lat = "lock_lon_lat";
constexpr const char* Apply = "apply";
constexpr const char* Close = "close";
}  // namespace settings_panel
