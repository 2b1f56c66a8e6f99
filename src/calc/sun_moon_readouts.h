#pragma once
// Everything the live panel shows about the sun and the moon, as ready texts.
#include <ctime>

#include "base/text.h"
#include "calc/moon_phase.h"
#include "calc/sun_julian.h"

struct SunMoonReadouts {
    Text<20> sunrise;       // "6:38" / "6:38 AM", or "None"
    Text<20> sunset;
    Text<20> moonrise;
    Text<20> moonset;
    int moon_age = 0;       // whole days, the age rounded up: 0 to 30
    Text<20> illumination;  // lit part of the disc, "72%"
    MoonPhase phase;        // the figures behind the last two
};

// The sun and moon readouts for the station at `place` on its local date
// (month 1-12, day, year), with times in the style of time_format (0: 12-hour
// with AM/PM, otherwise 24-hour) and the moon's phase at the instant `now`
// (seconds since 1970-01-01 00:00 UTC). Changes nothing else.
SunMoonReadouts Calc_sun_moon(int month, int day, int year, const SkyPlace& place,
                              int time_format, std::time_t now);
