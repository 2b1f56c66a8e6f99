#pragma once
// A feed reading as received and as shown in the user's unit.
// Quantities name their unit by parameter row (feed/parameters.h): temperatures and
// dew points Param_temperature, wind and gust Param_wind_speed, and so on.
#include "feed/parameters.h"

// Stores `received` and its conversion for parameter row `param_row` in the
// user's current unit. False, and nothing stored, when either is not a finite
// 32-bit float. A value at or below Missing_value is stored as Missing_value
// in both.
bool Convert_reading(int param_row, double received, float& received_f, float& shown);

// As above, for the shown value only.
bool Convert_shown(int param_row, double received, float& shown);
