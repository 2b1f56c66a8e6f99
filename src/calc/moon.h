#pragma once
// Moon position and the day's moonrise and moonset at a station.
#include "calc/sun_clock.h"
#include "calc/sun_horizon.h"
#include "calc/sun_julian.h"

struct MoonPosition {
    float ra = 0.0f;        // right ascension, radians
    float dec = 0.0f;       // declination, radians
    float distance = 0.0f;  // from the Earth's centre, Earth radii
};

// The moon's geocentric place at t days from J2000.0, by the low-precision
// lunar series of Van Flandern and Pulkkinen (1979), good to a few minutes
// of arc.
MoonPosition Get_moon_position(float t);

// Moonrise and moonset at `place` on the local calendar date (year, month
// 1-12, day), as clock texts of the station's local time in the style of
// time_format (0: 12-hour with AM/PM, otherwise 24-hour). The moon rises
// about 50 minutes later each day, so roughly once a month a day has no
// moonrise or no moonset; that event then reads "None", as do both at high
// latitudes when the moon stays up or down all day. When a day has two
// crossings of one kind, the later one is given.
RiseSetTexts Calc_moonrise_moonset(int year, int month, int day, const SkyPlace& place,
                                   int time_format);

// The same search, as clock readings rather than texts.
HorizonEvents Moon_events(int year, int month, int day, const SkyPlace& place);
