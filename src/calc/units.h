#pragma once
// Unit tables and the user's unit choices.
//
// The feed gives every reading in US units (degrees Fahrenheit, miles per
// hour, inches of mercury, inches per hour; distances in statute miles).
// Each quantity has a parameter row (feed/parameters.h); the row names a unit
// type; the user picks one of up to four units per type. A reading is converted once, when its feed
// is parsed, and displays only format the stored converted value with the
// decimals and label of the current choice.
#include "base/missing.h"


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
// The user's choices are kept per unit type.
constexpr int Conversions_size = Unit_type_count;

extern const float Gain_list[Unit_type_count][Unit_choice_count];
extern const float Offset_list[Unit_type_count][Unit_choice_count];
extern const int Prec_list[Unit_type_count][Unit_choice_count];
// Windows-1252; the degree sign is the byte 0xB0.
extern const char Unit_list[Unit_type_count][Unit_choice_count][20];

// The user's units. Written only by the units panel.
struct Unit_settings {
    // Current choice (0 to 3) per unit type 1 to 9; all 0 (the US units) at
    // start. Types 0, 1 and 3 have one choice and stay 0.
    int Conversions[Conversions_size] = {};
    int Date_format = 0;  // 0 month/day/year, 1 day/month/year
    int Time_format = 0;  // 0 12-hour clock with AM/PM, 1 24-hour clock
};

extern Unit_settings Units;

// Current choice for a unit type; 0 for a type outside the table or a stored
// choice outside 0 to 3, so a bad setting falls back to the US unit.
int Unit_choice(int unit_type);

// Converts a value received in US units to the current choice for the unit
// type: gain x value + offset, in double precision, stored as a 32-bit float.
// A missing reading (Missing_value or below) stays Missing_value in every
// unit. (feed/parameters.h converts by parameter row.)
float Type_conversion(int unit_type, float received);

// Decimals and label of the current choice for a unit type.
int Type_prec(int unit_type);
const char* Type_label(int unit_type);
