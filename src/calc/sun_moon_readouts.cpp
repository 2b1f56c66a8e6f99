/*
 * Gathers one day's sun and moon times and the current phase into one struct; the times follow the
 * given date, the phase follows `now`.
 */
#include "calc/sun_moon_readouts.h"

#include <cmath>

#include "calc/moon.h"
#include "calc/sun.h"

SunMoonReadouts Calc_sun_moon(int month, int day, int year, const SkyPlace& place,
                              int time_format, std::time_t now) {
    SunMoonReadouts out;
    const RiseSetTexts sun = Calc_sunrise_sunset(year, month, day, place, time_format);
    out.sunrise = sun.rise;
    out.sunset = sun.set;
    const RiseSetTexts moon = Calc_moonrise_moonset(year, month, day, place, time_format);
    out.moonrise = moon.rise;
    out.moonset = moon.set;

    out.phase = Calculate_moon_phase(now);
    // Any started day counts as whole: an age of 0.1 shows 1, and 29.2 shows 30.
    out.moon_age = static_cast<int>(std::ceil(out.phase.age));
    out.illumination.format("%0.0f%%", 100.0 * out.phase.illuminated);
    return out;
}
