#pragma once
// The readings the program knows, one row each: the table that units, alarms,
// the CSV export and every list of readings walk. A row's number is stored in
// users' settings (the alarms' parameters), so rows keep their numbers for
// good: a new reading takes the next free number at the end.
//
// The feed gives every reading in US units; a reading is converted to the
// user's unit once, when its feed is parsed (calc/units.h holds the units of
// each unit type and the user's choices).
#include <cstddef>
#include <string>

#include "base/fixed_format.h"
#include "base/text.h"
#include "calc/units.h"
#include "feed/records.h"

// Parameter rows, as the alarms and the CSV export name quantities.
enum Param_row {
    Param_none = 0,
    Param_wind_direction = 1,
    Param_wind_speed = 2,
    Param_wind_gust = 3,
    Param_humidity = 4,
    Param_temperature = 5,
    Param_barometer = 6,
    Param_rain_rate = 7,
    Param_dewpoint = 8,
    Param_wind_chill = 9,
    Param_heat_index = 10,
    Param_temp_rate = 11,
    Param_distance = 12,
    Param_rainfall = 13,
};

struct Param_entry {
    int row;            // its Param_row; equal to its place in the table
    const char* name;   // as the alarms panel and the alarm message show it
    int unit_type;
    // The station's reading in the user's unit; nullptr for a quantity no
    // station row holds.
    float StationData::*shown;
    bool alarm;         // an alarm may watch it
    bool live_only;     // held at the live station only (the feels-like readings)
    // Column of the CSV row (counted from 1), 0 when the CSV has none; the
    // reading is written with the decimals of its unit, multiplied by
    // csv_scale (the wind direction is kept in eighths of a circle and
    // written in degrees).
    int csv_column;
    float csv_scale;
};

inline constexpr Param_entry Param_list[] = {
    {Param_none, "None", Unit_none, nullptr, false, false, 0, 1.0f},
    {Param_wind_direction, "Wind Direction", Unit_wind_direction, &StationData::wind_dir, false,
     false, 10, 45.0f},
    {Param_wind_speed, "Wind Speed", Unit_wind_speed, &StationData::wind, true, false, 8, 1.0f},
    {Param_wind_gust, "Wind Gust", Unit_wind_speed, &StationData::gust, true, false, 9, 1.0f},
    {Param_humidity, "Humidity", Unit_humidity, &StationData::humidity, true, false, 12, 1.0f},
    {Param_temperature, "Temperature", Unit_temperature, &StationData::temp, true, false, 14,
     1.0f},
    {Param_barometer, "Barometer", Unit_barometer, &StationData::baro, true, false, 15, 1.0f},
    {Param_rain_rate, "Rain Rate", Unit_rain_rate, &StationData::rain_rate, true, false, 18, 1.0f},
    {Param_dewpoint, "Dewpoint", Unit_temperature, &StationData::dewpoint, true, false, 32, 1.0f},
    {Param_wind_chill, "Wind Chill", Unit_temperature, &StationData::wind_chill, true, true, 29,
     1.0f},
    {Param_heat_index, "Heat Index", Unit_temperature, &StationData::heat_index, true, true, 31,
     1.0f},
    {Param_temp_rate, "Temp Rate", Unit_temp_rate, nullptr, false, false, 0, 1.0f},
    {Param_distance, "Distance", Unit_distance, &StationData::distance, false, false, 0, 1.0f},
    {Param_rainfall, "Rainfall", Unit_rainfall, nullptr, false, false, 0, 1.0f},
};
constexpr int Param_count = static_cast<int>(std::size(Param_list));

namespace param_checks {
constexpr bool Rows_in_place() {
    for (int i = 0; i < Param_count; ++i)
        if (Param_list[i].row != i) return false;
    return true;
}
}  // namespace param_checks
static_assert(param_checks::Rows_in_place(), "a parameter row's number is its place in the table");
// The numbers saved in users' settings: these rows must never move.
static_assert(Param_wind_speed == 2 && Param_wind_gust == 3 && Param_humidity == 4 &&
                  Param_temperature == 5 && Param_barometer == 6 && Param_rain_rate == 7 &&
                  Param_dewpoint == 8 && Param_wind_chill == 9 && Param_heat_index == 10,
              "alarm parameters saved in settings keep their numbers");

// The parameter row of a feels-like reading: Param_wind_chill,
// Param_heat_index, or Param_none.
constexpr int Feels_like_row(Feels_like_kind kind) {
    return kind == Feels_like_kind::Wind_chill   ? Param_wind_chill
           : kind == Feels_like_kind::Heat_index ? Param_heat_index
                                                 : Param_none;
}

// Unit type of a parameter row; 0 (no unit) for a row outside the table.
int Unit_type(int param_row);

// Converts a value received in US units to the current choice for the
// parameter row: gain x value + offset, in double precision, stored as a
// 32-bit float. A missing reading (Missing_value or below) stays
// Missing_value in every unit.
float Conversion(int param_row, float received);

// Decimals and label of the current choice for a parameter row.
int Unit_prec(int param_row);
const char* Unit_label(int param_row);

// Display texts of an already converted value, always with '.' as the decimal
// point whatever the locale: "%0.*f" and "%0.*f %s" with the decimals (plus
// extra_decimals, where a display shows one more) and the label of the current
// choice for the parameter row. They do not test for missing values: each
// display has its own rule for when to show "---".
std::string Format_value(int param_row, float value, int extra_decimals = 0);
std::string Format_value_unit(int param_row, float value, int extra_decimals = 0);

template <std::size_t N>
Text<N>& Format_value(Text<N>& out, int param_row, float value, int extra_decimals = 0) {
    return Format_fixed(out, value, Unit_prec(param_row) + extra_decimals);
}

template <std::size_t N>
Text<N>& Format_value_unit(Text<N>& out, int param_row, float value, int extra_decimals = 0) {
    Format_fixed(out, value, Unit_prec(param_row) + extra_decimals);
    out.append(" ");
    out.append(Unit_label(param_row));
    return out;
}
