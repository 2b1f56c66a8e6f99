#pragma once
// Control names of the units panel ("units"). Each group of unit buttons is
// listed in choice order: a button's position in its group is the unit choice
// it stands for (0 = the US unit the feed gives).
#include <cstddef>

namespace units_panel {

constexpr const char* Temp_f = "temp_f";
constexpr const char* Temp_c = "temp_c";

constexpr const char* Wind_mph = "wind_mph";
constexpr const char* Wind_kts = "wind_kts";
constexpr const char* Wind_kmh = "wind_kmh";
constexpr const char* Wind_ms = "wind_ms";

constexpr const char* Baro_in = "baro_in";
constexpr const char* Baro_mm = "baro_mm";
constexpr const char* Baro_mb = "baro_mb";
constexpr const char* Baro_hpa = "baro_hpa";

constexpr const char* Rain_rate_in = "rain_rate_in";
constexpr const char* Rain_rate_mm = "rain_rate_mm";

constexpr const char* Distance_miles = "distance_miles";
constexpr const char* Distance_km = "distance_km";

constexpr const char* Rainfall_in = "rainfall_in";
constexpr const char* Rainfall_mm = "rainfall_mm";

// Switches: on = day before month; on = 24-hour clock.
constexpr const char* Date_style = "date_style";
constexpr const char* Time_style = "time_style";

constexpr const char* Close = "close";

// A group of mutually exclusive unit buttons, in choice order.
struct Button_group {
    const char* const* buttons;
    std::size_t size;
};

constexpr const char* Temperature_buttons[] = {Temp_f, Temp_c};
constexpr const char* Wind_buttons[] = {Wind_mph, Wind_kts, Wind_kmh, Wind_ms};
constexpr const char* Barometer_buttons[] = {Baro_in, Baro_mm, Baro_mb, Baro_hpa};
constexpr const char* Rain_rate_buttons[] = {Rain_rate_in, Rain_rate_mm};
constexpr const char* Distance_buttons[] = {Distance_miles, Distance_km};
constexpr const char* Rainfall_buttons[] = {Rainfall_in, Rainfall_mm};

template <std::size_t N>
constexpr Button_group Group_of(const char* const (&buttons)[N]) {
    return {buttons, N};
}

constexpr Button_group Temperature = Group_of(Temperature_buttons);
constexpr Button_group Wind = Group_of(Wind_buttons);
constexpr Button_group Barometer = Group_of(Barometer_buttons);
constexpr Button_group Rain_rate = Group_of(Rain_rate_buttons);
constexpr Button_group Distance = Group_of(Distance_buttons);
constexpr Button_group Rainfall = Group_of(Rainfall_buttons);

}  // namespace units_panel
