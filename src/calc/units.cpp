#include "calc/units.h"

const Param_entry Param_list[14] = {
    {"None", Unit_none},
    {"Wind Direction", Unit_wind_direction},
    {"Wind Speed", Unit_wind_speed},
    {"Wind Gust", Unit_wind_speed},
    {"Humidity", Unit_humidity},
    {"Temperature", Unit_temperature},
    {"Barometer", Unit_barometer},
    {"Rain Rate", Unit_rain_rate},
    {"Dewpoint", Unit_temperature},
    {"Wind Chill", Unit_temperature},
    {"Heat Index", Unit_temperature},
    {"Temp Rate", Unit_temp_rate},
    {"Distance", Unit_distance},
    {"Rainfall", Unit_rainfall},
};

// Celsius from Fahrenheit: C = 5/9 F - 160/9, with both constants the nearest
// 32-bit floats (so 32 F gives exactly 0 C). An inch of mercury is taken as
// 33.865307 mb (= hPa); a statute mile is 1.609344 km; an inch is 25.4 mm.
// The wind factors are rounded (1 mph = 0.869 kts = 1.609 km/h = 0.4469 m/s).
const float Gain_list[10][4] = {
    {1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 0.869f, 1.609f, 0.4469f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 0.5555556f, 1.0f, 1.0f},
    {1.0f, 25.4f, 33.865307f, 33.865307f},
    {1.0f, 25.4f, 1.0f, 1.0f},
    {1.0f, 1.609344f, 1.0f, 1.0f},
    {1.0f, 25.4f, 1.0f, 1.0f},
    {1.0f, 0.5555556f, 1.0f, 1.0f},
};

const float Offset_list[10][4] = {
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, -17.777779f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, -17.777779f, 0.0f, 0.0f},
};

const int Prec_list[10][4] = {
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {2, 0, 0, 0},
    {2, 0, 0, 0},
    {2, 2, 2, 2},
    {2, 0, 0, 0},
    {2, 2, 0, 0},
};

// "\xB0" is kept apart from the letters that follow it, which would otherwise
// be read as more hex digits of the escape.
const char Unit_list[10][4][20] = {
    {"", "", "", ""},
    {"\xB0", "\xB0", "\xB0", "\xB0"},
    {"mph", "kts", "km/h", "m/s"},
    {"%", "%", "%", "%"},
    {"\xB0" "F", "\xB0" "C", "", ""},
    {"in", "mm", "mb", "hPa"},
    {"in/h", "mm/h", "", ""},
    {"miles", "km", "", ""},
    {"in", "mm", "", ""},
    {"\xB0" "F/h", "\xB0" "C/h", "", ""},
};

Unit_settings Units;

int Unit_type(int param_row) {
    if (param_row < 0 || param_row >= Param_count) return Unit_none;
    return Param_list[param_row].unit_type;
}

int Unit_choice(int unit_type) {
    if (unit_type < 0 || unit_type >= Unit_type_count) return 0;
    int c = Conversions[unit_type];
    return (c >= 0 && c < Unit_choice_count) ? c : 0;
}

float Conversion(int param_row, float received) {
    if (Reading_missing(received)) return Missing_value;
    int t = Unit_type(param_row);
    int c = Unit_choice(t);
    double value = static_cast<double>(Gain_list[t][c]) * received + Offset_list[t][c];
    return static_cast<float>(value);
}

int Type_prec(int unit_type) {
    if (unit_type < 0 || unit_type >= Unit_type_count) return 0;
    return Prec_list[unit_type][Unit_choice(unit_type)];
}

const char* Type_label(int unit_type) {
    if (unit_type < 0 || unit_type >= Unit_type_count) return "";
    return Unit_list[unit_type][Unit_choice(unit_type)];
}

int Unit_prec(int param_row) { return Type_prec(Unit_type(param_row)); }

const char* Unit_label(int param_row) { return Type_label(Unit_type(param_row)); }

std::string Format_value(int param_row, float value, int extra_decimals) {
    return Fixed_text(value, Unit_prec(param_row) + extra_decimals);
}

std::string Format_value_unit(int param_row, float value, int extra_decimals) {
    std::string s = Fixed_text(value, Unit_prec(param_row) + extra_decimals);
    s += ' ';
    s += Unit_label(param_row);
    return s;
}
