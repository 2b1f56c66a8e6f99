#include "live/station_block.h"

#include <cmath>

namespace nimbrel_live {

namespace {

constexpr const char* kCompassPoints[16] = {
    "North", "NNE", "NE", "ENE", "East", "ESE", "SE", "SSE",
    "South", "SSW", "SW", "WSW", "West", "WNW", "NW", "NNW",
};

Reading humidity(const Report& r) {
    if (!r.temp_c || !r.dewpoint_c) return std::nullopt;
    return humidity_from_dewpoint(*r.temp_c, *r.dewpoint_c);
}

}  // namespace

std::string wind_direction_name(const Report& report) {
    if (report.wind_kt && *report.wind_kt == 0.0) return "Calm";
    if (report.wind_variable) return "Variable";
    if (!report.wind_dir_deg) return "N/A";
    double degrees = std::fmod(*report.wind_dir_deg, 360.0);
    if (degrees < 0) degrees += 360.0;
    const int point = static_cast<int>(std::floor((degrees + 11.25) / 22.5)) % 16;
    return kCompassPoints[point];
}

std::string utc_offset_text(double hours) {
    if (hours == std::round(hours)) return feed_number(hours, 0);
    return feed_number(hours, 2);
}

std::vector<std::string> station_block(const Report& r, std::optional<double> utc_offset_hours) {
    std::vector<std::string> lines;
    lines.push_back("Station:" + r.id);
    if (utc_offset_hours) lines.push_back("TZOFFSET:" + utc_offset_text(*utc_offset_hours));
    if (r.obs_time) lines.push_back("Time:" + std::to_string(*r.obs_time));
    if (!r.name.empty()) lines.push_back("City:" + r.name);
    lines.push_back("Lat:" + feed_number(r.lat, 4));
    lines.push_back("Lon:" + feed_number(r.lon, 4));
    lines.push_back("TempF:" + feed_number(converted(r.temp_c, fahrenheit_from_celsius), 1));
    lines.push_back("DewpointF:" + feed_number(converted(r.dewpoint_c, fahrenheit_from_celsius), 1));
    lines.push_back("Humidity:" + feed_number(humidity(r), 0));
    lines.push_back("WindDir:" + wind_direction_name(r));
    lines.push_back("WindMPH:" + feed_number(converted(r.wind_kt, mph_from_knots), 1));
    lines.push_back("WindGustMPH:" + feed_number(converted(r.gust_kt, mph_from_knots), 1));
    lines.push_back("PressureIn:" + feed_number(converted(r.altimeter_hpa, inches_from_hectopascals), 2));
    lines.push_back("PrecipRate:" + feed_number(r.precip_in, 2));
    return lines;
}

}  // namespace nimbrel_live
