#pragma once
// The balloon's own lines for the live station: where and what ("City,
// State...Haze") and the wind in words. Plain decisions in the program's
// Windows-1252 bytes; the balloon panel only shows them.
#include <string>

#include "feed/records.h"

// "<City>, <State>...<current conditions>" from the location and conditions
// records.
std::string Balloon_location_line();

// "Winds from the <direction> @ <speed><label>" (no blank before the label)
// in the user's wind unit; "Winds from the <direction> @ ---" when the speed
// is missing.
std::string Balloon_wind_line(const StationData& r);
