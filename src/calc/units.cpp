#include "calc/units.h"

// Celsius from Fahrenheit: C = 5/9 F - 160/9, with both constants the nearest
// 32-bit floats (so 32 F gives exactly 0 C). An inch of mercury is taken as
// 33.865307 mb (= hPa); a statute mile is 1.609344 km; an inch is 25.4 mm.
// The wind factors are rounded (1 mph = 0.869 kts = 1.609 km/h = 0.4469 m/s).
const float Gain_list[Unit_type_count][Unit_choice_count] = {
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

const float Offset_list[Unit_type_count][Unit_choice_count] = {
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

const int Prec_list[Unit_type_count][Unit_choice_count] = {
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
const char Unit_list[Unit_type_count][Unit_choice_count][20] = {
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

int Unit_choice(int unit_type) {
    if (unit_type < 0 || unit_type >= Unit_type_count) return 0;
    int c = Units.Conversions[unit_type];
    return (c >= 0 && c < Unit_choice_count) ? c : 0;
}

float Type_conversion(int unit_type, float received) {
    if (Reading_missing(received)) return Missing_value;
    if (unit_type < 0 || unit_type >= Unit_type_count) unit_type = Unit_none;
    const int c = Unit_choice(unit_type);
    double value = static_cast<double>(Gain_list[unit_type][c]) * received + Offset_list[unit_type][c];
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
