#pragma once
// Sun position and the day's sunrise and sunset at a station.
#include "calc/sun_clock.h"
#include "calc/sun_horizon.h"
#include "calc/sun_julian.h"

// The sun's right ascension and declination (radians) at t days from
// J2000.0, by the low-precision series of Van Flandern and Pulkkinen (1979),
// good to about a minute of arc. ct is the count of centuries plus one used
// by the small secular term of the equation of time.
SkyPosition Get_sun_position(float t, float ct);

// Sunrise and sunset at `place` on the local calendar date (year, month 1-12,
// day), as clock texts of the station's local time in the style of
// time_format (0: 12-hour with AM/PM, otherwise 24-hour). Rise and set are
// the moments the sun's centre is 90 deg 50' from the zenith (the upper limb
// on the horizon with standard refraction). A day without a sunrise or
// without a sunset (polar day or night) shows "None" for it. When a day has
// two crossings of one kind, the later one is given.
RiseSetTexts Calc_sunrise_sunset(int year, int month, int day, const SkyPlace& place,
                                 int time_format);

// The same search, as clock readings rather than texts.
HorizonEvents Sun_events(int year, int month, int day, const SkyPlace& place);
