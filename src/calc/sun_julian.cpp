#include "calc/sun_julian.h"

#include <cmath>

#include "base/angles.h"

namespace {

// Julian day number (the day that starts at noon UT of the date) by the
// integer-day rule of Van Flandern and Pulkkinen, "Low-precision formulae for
// planetary positions", Astrophysical Journal Supplement 41 (1979) 391. Valid
// for Gregorian dates from 1583 on and Julian-calendar dates before. The
// formula is linear in `day`, so day 0 and other out-of-month days count on
// from the first of the month.
double Julian_day_number(int year, int month, int day) {
    const int gregorian = year >= 1583 ? 1 : 0;
    double j = -std::trunc(7.0 * std::trunc((month + 9) / 12.0 + year) / 4.0);
    double j3 = 0.0;
    if (gregorian) {
        const double s = std::fabs(std::trunc(static_cast<double>(month - 9)));
        const double a = s == 0.0 ? 0.0 : (month - 9) / s;
        j3 = std::trunc(year + a * std::trunc(s / 7.0));
        const long long centuries = static_cast<long long>(j3) / 100;
        j3 = -std::trunc(3.0 * static_cast<double>(centuries + 1) / 4.0);
    }
    j = j + std::trunc(275.0 * month / 9.0) + day + gregorian * j3;
    return std::trunc(j + 1721027.0 + 2.0 * gregorian + 367.0 * year);
}

}  // namespace

JulianTime Get_julian_time(int year, int month, int day, const SkyPlace& place) {
    if (place.tz_hours > 12.0f) day -= 1;
    const float z = place.tz_hours / 24.0;

    const float j = static_cast<float>(Julian_day_number(year, month, day));
    float d = j - 2451545.0 - 0.5;
    const float t_centuries = d / 36525.0;

    // Greenwich mean sidereal time at 0h UT in seconds (the IAU 1982 series cut
    // to its linear term), advanced to local midnight at the sidereal rate
    // 1.0027379 and shifted by the longitude.
    float s = 8640184.813 * t_centuries + 24110.5;
    s = s + 86636.6 * z + 86400.0 * place.lon / 360.0;
    s = s / 86400.0;
    s = s - std::trunc(s);

    JulianTime out;
    out.t0 = Pi * 360.0 * s / 180.0;
    out.d = d + z;
    return out;
}
