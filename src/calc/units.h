#pragma once
// Unit tables and the user's unit choices.
//
// The feed gives every reading in US units (degrees Fahrenheit, miles per
// hour, inches of mercury, inches per hour; distances in statute miles).
// Each quantity has a parameter row; the row names a unit type; the user picks
// one of up to four units per type. A reading is converted once, when its feed
// is parsed, and displays only format the stored converted value with the
// decimals and label of the current choice.
#include <cstddef>
#include <string>

#include "base/fixed_format.h"
#include "base/missing.h"
#include "base/text.h"


struct Param_entry {
    const char* name;
    int unit_type;
};

// Parameter rows, as other modules (alarms, CSV export) name quantities.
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
constexpr int Param_count = 14;

// Unit types (the first index of the unit tables).
enum Unit_type_id {
    Unit_none = 0,
    Unit_wind_direction = 1,
    Unit_wind_speed = 2,
    Unit_humidity = 3,
    Unit_temperature = 4,
    Unit_barometer = 5,
    Unit_rain_rate = 6,
    Unit_distance = 7,
    Unit_rainfall = 8,
    Unit_temp_rate = 9,
};
constexpr int Unit_type_count = 10;
constexpr int Unit_choice_count = 4;
constexpr int Conversions_size = 25;

extern const Param_entry Param_list[14];
extern const float Gain_list[10][4];
extern const float Offset_list[10][4];
extern const int Prec_list[10][4];
extern const char Unit_list[10][4][20];  // Windows-1252; the degree sign is the byte 0xB0

// The user's units. Written only by the units panel.
struct Unit_settings {
    // Current choice (0 to 3) per unit type 1 to 9; all 0 (the US units) at
    // start. Types 0, 1 and 3 have one choice and stay 0.
    int Conversions[Conversions_size] = {};
    int Date_format = 0;  // 0 month/day/year, 1 day/month/year
    int Time_format = 0;  // 0 12-hour clock with AM/PM, 1 24-hour clock
};

extern Unit_settings Units;

// Every field by its own name.
inline auto& Conversions = Units.Conversions;
inline int& Date_format = Units.Date_format;
inline int& Time_format = Units.Time_format;

// Unit type of a parameter row; 0 (no unit) for a row outside the table.
int Unit_type(int param_row);

// Current choice for a unit type; 0 for a type outside the table or a stored
// choice outside 0 to 3, so a bad setting falls back to the US unit.
int Unit_choice(int unit_type);

// Converts a value received in US units to the current choice for the
// parameter row: gain x value + offset, in double precision, stored as a
// 32-bit float. A missing reading (Missing_value or below) stays
// Missing_value in every unit.
float Conversion(int param_row, float received);

// Decimals and label of the current choice for a parameter row.
int Unit_prec(int param_row);
const char* Unit_label(int param_row);

// The same by unit type, for callers that hold a type rather than a row.
int Type_prec(int unit_type);
const char* Type_label(int unit_type);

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
