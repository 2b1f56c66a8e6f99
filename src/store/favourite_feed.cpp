#include "store/favourite_feed.h"

#include <string>

#include "base/fixed_format.h"
#include "base/missing.h"
#include "base/text_values.h"
#include "calc/colour_scale.h"
#include "feed/parameters.h"
#include "feed/converted_reading.h"
#include "store/favourite_address.h"

namespace {

enum Key {
    Key_station_id, Key_station, Key_temp_f, Key_dewpoint_f, Key_humidity, Key_wind_dir,
    Key_wind_mph, Key_wind, Key_wind_gust_mph, Key_pressure_in, Key_precip_rate, Key_count
};

// In the order a line is tested: a line goes to the first key it contains.
constexpr std::string_view Key_text[Key_count] = {
    "StationID:", "Station:", "TempF:", "DewpointF:", "Humidity:", "WindDir:",
    "WindMPH:", "Wind:", "WindGustMPH:", "PressureIn:", "PrecipRate:",
};

struct Compass_point {
    const char* name;
    float eighths;
};

constexpr Compass_point Compass[] = {
    {"N", 0.0f}, {"NNE", 0.5f}, {"NE", 1.0f}, {"ENE", 1.5f}, {"E", 2.0f}, {"ESE", 2.5f},
    {"SE", 3.0f}, {"SSE", 3.5f}, {"S", 4.0f}, {"SSW", 4.5f}, {"SW", 5.0f}, {"WSW", 5.5f},
    {"W", 6.0f}, {"WNW", 6.5f}, {"NW", 7.0f}, {"NNW", 7.5f},
};

void Reading(std::string_view value, int param_row, float& received, float& shown) {
    const Decimal_read v = Read_decimal(value);
    if (Is_not_available(value) || v.kind == Decimal_read::Not_finite ||
        !Convert_reading(param_row, v.value, received, shown))
        received = shown = Missing_value;
}

void Raise_gust(StationData& r) {
    if (!Reading_missing(r.gust) && !Reading_missing(r.wind) && r.wind > r.gust) r.gust = r.wind;
}

void Wind_direction(std::string_view line, StationData& r) {
    const std::string_view trimmed = Trim(line);
    const std::size_t at = trimmed.find(Key_text[Key_wind_dir]);
    const std::string_view name = Trim(trimmed.substr(at + Key_text[Key_wind_dir].size()));
    r.wind_dir_name = name;
    for (const Compass_point& p : Compass)
        if (name == p.name) r.wind_dir = p.eighths;
}

void Reading_key(Key k, std::string_view value, StationData& r) {
    switch (k) {
        case Key_temp_f: Reading(value, Param_temperature, r.temp_f, r.temp); break;
        case Key_dewpoint_f: Reading(value, Param_temperature, r.dewpoint_f, r.dewpoint); break;
        case Key_humidity: Reading(value, Param_humidity, r.humidity_pct, r.humidity); break;
        case Key_wind_mph:
        case Key_wind:
            Reading(value, Param_wind_speed, r.wind_mph, r.wind);
            Raise_gust(r);
            break;
        case Key_wind_gust_mph:
            Reading(value, Param_wind_speed, r.gust_mph, r.gust);
            Raise_gust(r);
            break;
        case Key_pressure_in: Reading(value, Param_barometer, r.baro_in, r.baro); break;
        case Key_precip_rate: Reading(value, Param_rain_rate, r.rain_rate_in, r.rain_rate); break;
        default: break;
    }
}

template <std::size_t N>
void Append_number(Text<N>& out, float value, int decimals) {
    if (Reading_missing(value)) out.append("---");
    else out.append(Fixed_text(value, decimals));
}

}  // namespace

void Read_favourite_feed(Feed_line_source& lines, std::string_view address, StationData& r) {
    r.rain_rate = 0.0f;
    const std::string airport = Favourite_airport(address);
    bool accepted = false;
    std::string_view line;
    while (lines.Next(line)) {
        for (int k = 0; k < Key_count; ++k) {
            const std::size_t at = line.find(Key_text[k]);
            if (at == std::string_view::npos) continue;
            const std::string_view value = line.substr(at + Key_text[k].size());
            if (k == Key_station_id || k == Key_station) {
                // The whole id decides, not the part that fits the record.
                r.id = Trim(value);
                accepted = airport.empty() || Trim(value) == airport;
            } else if (!accepted) {
            } else if (k == Key_wind_dir) {
                Wind_direction(line, r);
            } else {
                Reading_key(static_cast<Key>(k), value, r);
            }
            break;
        }
    }
}

bool Favourite_without_data(const StationData& r) { return r.temp_f == 0.0f && r.humidity == 0.0f; }

Favourite_summary Summary_for(const StationData& r) {
    Favourite_summary s;
    if (Favourite_without_data(r)) {
        s.text = "---";
        return s;
    }
    Append_number(s.text, r.temp, Unit_prec(Param_temperature));
    if (!Reading_missing(r.temp)) s.text.append("\xB0");
    s.text.append(" ");
    Append_number(s.text, r.humidity, 0);
    if (!Reading_missing(r.humidity)) s.text.append("%");
    s.text.append(" ");
    s.text.append(r.wind_dir_name.view());
    s.text.append("@");
    Append_number(s.text, r.wind, Unit_prec(Param_wind_speed));
    if (!Reading_missing(r.rain_rate) && r.rain_rate > 0.0f) {
        s.text.append(" ");
        Append_number(s.text, r.rain_rate, Unit_prec(Param_rain_rate));
    }
    if (!Reading_missing(r.temp_f))
        s.colour = Get_temp_color(100.0f * (r.temp_f + 20.0f) / 130.0f, 150, 0);
    return s;
}
