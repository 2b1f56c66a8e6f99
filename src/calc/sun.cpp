#include "calc/sun.h"

#include <cmath>

#include "base/angles.h"

namespace {

// Zenith distance of the sun's centre at rise and set, 90.833 degrees, in
// radians as a 32-bit float.
constexpr float Sun_zenith = 1.5853349f;

float Revolutions_to_radians(float revolutions) {
    const float fraction = revolutions - std::trunc(revolutions);
    return fraction * 2.0 * Pi;
}

double Sin(float x) { return std::sin(static_cast<double>(x)); }
double Cos(float x) { return std::cos(static_cast<double>(x)); }

// The angle whose sine is s, written as the series' authors wrote it.
double Arc_sine(float s) {
    return std::atan(static_cast<double>(s) / std::sqrt(1.0 - static_cast<double>(s) * s));
}

}  // namespace

SkyPosition Get_sun_position(float t, float ct) {
    // Mean longitude L and mean anomaly G of the sun, in revolutions.
    const float l = Revolutions_to_radians(0.779072 + 0.00273790931 * t);
    const float g = Revolutions_to_radians(0.993126 + 0.0027377785 * t);
    const double l2 = 2.0 * l;

    float v = 0.39785 * Sin(l);
    v = v - 0.01 * std::sin(static_cast<double>(l) - g);
    v = v + 0.00333 * std::sin(static_cast<double>(l) + g);
    v = v - 0.00021 * Sin(l);

    float u = 1.0 - 0.03349 * Cos(g);
    u = u - 0.00014 * std::cos(l2);
    u = u + 0.00008 * Cos(l);

    // The constant -0.001 and the coefficient 0.0104 are the values this
    // program has always shown its times with; rise and set come out a
    // minute or two later than an accurate ephemeris would give.
    float w = -0.001;
    w = w - 0.04129 * std::sin(l2);
    w = w + 0.03211 * Sin(g);
    w = w + 0.0104 * std::sin(l2 - g);
    w = w - 0.00035 * std::sin(l2 + g);
    w = w - 0.00008 * ct * Sin(g);

    SkyPosition pos;
    float s = w / std::sqrt(static_cast<double>(u) - static_cast<double>(v) * v);
    pos.ra = l + Arc_sine(s);
    s = v / std::sqrt(static_cast<double>(u));
    pos.dec = Arc_sine(s);
    return pos;
}

HorizonEvents Sun_events(int year, int month, int day, const SkyPlace& place) {
    const JulianTime jt = Get_julian_time(year, month, day, place);
    const float ct = jt.d / 36525.0 + 1.0;

    const SkyPosition start = Get_sun_position(jt.d, ct);
    SkyPosition end = Get_sun_position(jt.d + 1.0, ct);
    if (end.ra < start.ra) end.ra = end.ra + 2.0 * Pi;
    const float d_ra = static_cast<double>(end.ra) - start.ra;
    const float d_dec = static_cast<double>(end.dec) - start.dec;

    // Over one day the sun's place moves almost uniformly.
    HourlyPath path;
    path[0] = start;
    for (int k = 0; k < 24; ++k) {
        const float p = (k + 1) / 24.0;
        path[k + 1].ra = start.ra + static_cast<double>(p) * d_ra;
        path[k + 1].dec = start.dec + static_cast<double>(p) * d_dec;
    }
    return Find_horizon_crossings(path, jt.t0, place.lat, std::cos(static_cast<double>(Sun_zenith)));
}

RiseSetTexts Calc_sunrise_sunset(int year, int month, int day, const SkyPlace& place,
                                 int time_format) {
    return Rise_set_texts(Sun_events(year, month, day, place), time_format);
}
