/*
 * Computes where the moon stands at a given time and, from that, when it rises and sets on one
 * local day. Moon_events takes the position at local midnight, half a day and a full day later,
 * interpolates the hourly places between them and passes the path to Find_horizon_crossings with a
 * rising circle corrected for the moon's distance. Calc_moonrise_moonset turns that result into
 * texts. Nothing is kept between calls.
 */
#include "calc/moon.h"

#include <cmath>

#include "base/angles.h"

namespace {

constexpr double Deg = 0.017453292519943295;

// Whole turns are dropped toward zero, so the sign stays: 1.25 gives pi/2 and -1.25 gives -pi/2.
// Times before J2000.0 can therefore give negative angles.
float Revolutions_to_radians(float revolutions) {
    const float fraction = revolutions - std::trunc(revolutions);
    return fraction * 2.0 * Pi;
}

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }

double Arc_sine(float s) {
    return std::atan(static_cast<double>(s) / std::sqrt(1.0 - static_cast<double>(s) * s));
}

// Quadratic through f1, f2 and f3 at p = 0, 1/2 and 1.
float Three_point(float f1, float f2, float f3, float p) {
    // For f1, f2, f3 = 0, 1, 4 this gives a = 1 and b = 2, the second difference; p = 0.5 then
    // returns 0.5 * (2 + 0) = 1, which is f2.
    const float a = static_cast<double>(f2) - f1;
    const float b = static_cast<double>(f3) - f2 - a;
    return f1 + static_cast<double>(p) * (2.0 * a + static_cast<double>(b) * (2.0 * p - 1.0));
}

}  // namespace

MoonPosition Get_moon_position(float t) {
    // Fundamental arguments in revolutions: mean longitude, mean anomaly,
    // argument of latitude, elongation from the sun, ascending node, and the
    // sun's mean anomaly.
    const double L = Revolutions_to_radians(0.606434 + 0.03660110129 * t);
    const double M = Revolutions_to_radians(0.374897 + 0.03629164709 * t);
    const double F = Revolutions_to_radians(0.259091 + 0.0367481952 * t);
    const double D = Revolutions_to_radians(0.827362 + 0.03386319198 * t);
    const double N = Revolutions_to_radians(0.347343 - 0.00014709391 * t);
    const double G = Revolutions_to_radians(0.993126 + 0.0027377785 * t);

    // The three sums give the place only in combination: v / sqrt(u) is the sine of the
    // declination, w / sqrt(u - v^2) the sine of the right ascension's offset from L, and sqrt(u)
    // scales the distance.
    float v = 0.39558 * Sin(F + N);
    v = v + 0.082 * Sin(F);
    v = v + 0.03257 * Sin(M - F - N);
    v = v + 0.01092 * Sin(M + F + N);
    v = v + 0.00666 * Sin(M - F);
    v = v - 0.00644 * Sin(M + F - 2 * D + N);
    v = v - 0.00331 * Sin(F - 2 * D + N);
    v = v - 0.00304 * Sin(F - 2 * D);
    v = v - 0.0024 * Sin(M - F - 2 * D - N);
    v = v + 0.00226 * Sin(M + F);
    v = v - 0.00108 * Sin(M + F - 2 * D);
    v = v - 0.00079 * Sin(F - N);
    v = v + 0.00078 * Sin(F + 2 * D + N);

    float u = 1.0 - 0.10828 * Cos(M);
    u = u - 0.0188 * Cos(M - 2 * D);
    u = u - 0.01479 * Cos(2 * D);
    u = u + 0.00181 * Cos(2 * M - 2 * D);
    u = u - 0.00147 * Cos(2 * M);
    u = u - 0.00105 * Cos(2 * D - G);
    u = u - 0.00075 * Cos(M - 2 * D + G);

    float w = 0.10478 * Sin(M);
    w = w - 0.04105 * Sin(2 * F + 2 * N);
    w = w - 0.0213 * Sin(M - 2 * D);
    w = w - 0.01779 * Sin(2 * F + N);
    w = w + 0.01774 * Sin(N);
    w = w + 0.00987 * Sin(2 * D);
    w = w - 0.00338 * Sin(M - 2 * F - 2 * N);
    w = w - 0.00309 * Sin(G);
    w = w - 0.0019 * Sin(2 * F);
    w = w - 0.00144 * Sin(M + N);
    w = w - 0.00144 * Sin(M - 2 * F - N);
    w = w - 0.00113 * Sin(M + 2 * F + 2 * N);
    w = w - 0.00094 * Sin(M - 2 * D + G);
    w = w - 0.00092 * Sin(2 * M - 2 * D);

    MoonPosition pos;
    float s = w / std::sqrt(static_cast<double>(u) - static_cast<double>(v) * v);
    pos.ra = L + Arc_sine(s);
    s = v / std::sqrt(static_cast<double>(u));
    pos.dec = Arc_sine(s);
    pos.distance = 60.40974 * std::sqrt(static_cast<double>(u));
    return pos;
}

HorizonEvents Moon_events(int year, int month, int day, const SkyPlace& place) {
    const JulianTime jt = Get_julian_time(year, month, day, place);

    // The moon moves about 13 degrees a day, so its path is fitted through
    // three places rather than two.
    const MoonPosition p1 = Get_moon_position(jt.d);
    // The midday distance serves the whole day in the parallax below: at 60 Earth radii the
    // parallax is 0.695 degrees, which puts the rising circle at 89.872 degrees.
    MoonPosition p2 = Get_moon_position(jt.d + 0.5);
    MoonPosition p3 = Get_moon_position(jt.d + 1.0);
    // Right ascension drops by a turn when L wraps, and interpolating across the drop would send
    // the moon backwards. p2 must be raised first, because p3 is compared with the raised value:
    // 6.2, 0.03, 0.14 become 6.2, 6.31, 6.42.
    if (p2.ra <= p1.ra) p2.ra = p2.ra + 2.0 * Pi;
    if (p3.ra <= p2.ra) p3.ra = p3.ra + 2.0 * Pi;

    // Rising circle for the moon: 34' of refraction plus the 16' semi-diameter
    // (90.567 deg) less the horizontal parallax, which is 41.685 / distance
    // degrees at a distance in Earth radii.
    const float zc = std::cos(Deg * (90.567 - 41.685 / static_cast<double>(p2.distance)));

    HourlyPath path;
    path[0] = SkyPosition{p1.ra, p1.dec};
    for (int k = 0; k < 24; ++k) {
        const float p = (k + 1) / 24.0;
        path[k + 1].ra = Three_point(p1.ra, p2.ra, p3.ra, p);
        path[k + 1].dec = Three_point(p1.dec, p2.dec, p3.dec, p);
    }
    return Find_horizon_crossings(path, jt.t0, place.lat, zc);
}

RiseSetTexts Calc_moonrise_moonset(int year, int month, int day, const SkyPlace& place,
                                   int time_format) {
    return Rise_set_texts(Moon_events(year, month, day, place), time_format);
}
