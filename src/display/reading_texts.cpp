/*
 * Puts readings and readouts into words, with a unit or a plain statement that nothing was
 * reported. The value functions take numbers already in the user's units and test for missing ones
 * before formatting; the wind text builds on Compass_point_name, which builds on Compass_degrees.
 * Readout_name and Readout_reading_text start instead from a control's name and from the text
 * already shown.
 */
#include "display/reading_texts.h"

#include <cmath>
#include <cstdlib>

#include "base/missing.h"
#include "feed/parameters.h"
#include "display/gauge_scale.h"

namespace {

struct Named_control {
    const char* control;
    const char* name;
};

// The live panel's readouts. Forecast days are built from their number.
constexpr Named_control Readout_names[] = {
    {"temperature", "Temperature"},
    {"feels_like", "Feels like"},
    {"barometer", "Barometer"},
    {"humidity", "Humidity"},
    {"dewpoint", "Dew point"},
    {"wind_direction", "Wind direction"},
    {"wind_speed", "Wind speed"},
    {"gust", "Wind gust"},
    {"rain_rate", "Rain rate"},
    {"observation_time", "Observation time"},
    {"station_id", "Station"},
    {"station_link", "Station description"},
    {"sunrise", "Sunrise"},
    {"sunset", "Sunset"},
    {"moonrise", "Moonrise"},
    {"moonset", "Moonset"},
    {"moon_age", "Moon age in days"},
    {"illumination", "Moon illumination"},
    {"average_high", "Average high"},
    {"average_low", "Average low"},
    {"record_high", "Record high"},
    {"record_low", "Record low"},
    {"record_high_year", "Year of the record high"},
    {"record_low_year", "Year of the record low"},
    {"month_precip", "Precipitation this month"},
    {"year_precip", "Precipitation this year"},
    {"month_precip_unit", "Unit of the precipitation this month"},
    {"year_precip_unit", "Unit of the precipitation this year"},
};

constexpr std::string_view Forecast_prefix = "forecast_hilo_";

// Clockwise from North in steps of 22.5 degrees; Compass_point_name indexes by that order.
constexpr const char* Points[16] = {"N",  "NNE", "NE", "ENE", "E",  "ESE", "SE", "SSE",
                                    "S",  "SSW", "SW", "WSW", "W",  "WNW", "NW", "NNW"};

}  // namespace

std::string Temperature_reading_text(double value) {
    if (Reading_missing(value)) return Not_reported_text;
    return Format_value_unit(Param_temperature, static_cast<float>(value), 1);
}

std::string Humidity_reading_text(double percent) {
    // A humidity of 0 or below counts as not reported, as it does in the live panel's readout.
    if (Reading_missing(percent) || percent <= 0.0) return Not_reported_text;
    return Format_value_unit(Param_humidity, static_cast<float>(percent));
}

std::string Compass_point_name(double eighths) {
    const double degrees = Compass_degrees(eighths);
    // The empty name lets Wind_reading_text tell an unknown direction from a real point.
    if (std::isnan(degrees)) return {};
    // Rounds to the nearest point: 337.5 degrees gives 15, NNW. From 348.75 upwards the result is
    // 16, which the modulo brings back to 0, N.
    return Points[static_cast<int>(std::lround(degrees / 22.5)) % 16];
}

std::string Wind_reading_text(double direction_eighths, double speed, double gust) {
    const std::string point = Compass_point_name(direction_eighths);
    if (Reading_missing(speed))
        return point.empty() ? std::string(Not_reported_text) : point + ", speed not reported";
    // Calm is returned before the direction or gust is added, so neither appears with a speed of
    // 0.
    if (speed == 0.0) return "Calm";
    std::string text = point.empty() ? std::string() : point + " ";
    text += Format_value_unit(Param_wind_speed, static_cast<float>(speed));
    // A gust of 0 means none was reported, so the text then ends at the speed.
    if (!Reading_missing(gust) && gust > 0.0)
        text += ", gusts " + Format_value_unit(Param_wind_speed, static_cast<float>(gust));
    return text;
}

std::string Readout_name(std::string_view control) {
    for (const Named_control& c : Readout_names)
        if (control == c.control) return c.name;
    // substr shortens its count at the end of the text, so a name shorter than the prefix simply
    // fails to match.
    if (control.substr(0, Forecast_prefix.size()) == Forecast_prefix) {
        const std::string_view day = control.substr(Forecast_prefix.size());
        // Takes a single digit from 1 to 9: "forecast_hilo_3" gives "Day 3 high and low", while a
        // rest of "0", "10" or nothing falls through to the empty name.
        if (day.size() == 1 && day[0] >= '1' && day[0] <= '9')
            return "Day " + std::string(day) + " high and low";
    }
    return {};
}

std::string Readout_reading_text(std::string_view shown) {
    // npos means no character other than a dash was found, which covers "--", "---" and an empty
    // text. A negative number such as "-5" passes through because its digit is found.
    if (shown.find_first_not_of('-') == std::string_view::npos) return Not_reported_text;
    return std::string(shown);
}
