#include "calc/sun_horizon.h"

#include <cmath>

#include "base/angles.h"

namespace {

constexpr double Sidereal_rate = 1.0027379;                // sidereal per solar time
constexpr double Sidereal_hour = 0.26251616834300473;     // radians in one solar hour

// Altitude above the rising circle: positive when the body is up.
float Altitude(float sinlat, float coslat, float dec, float hour_angle, float zc) {
    return sinlat * std::sin(static_cast<double>(dec)) +
           static_cast<double>(coslat) * std::cos(static_cast<double>(dec)) *
               std::cos(static_cast<double>(hour_angle)) -
           zc;
}

// Distance of x from the interval [0, 1]; NaN counts as infinitely far.
float Outside_unit(float x) {
    if (x >= 0.0f && x <= 1.0f) return 0.0f;
    if (x < 0.0f) return -x;
    if (x > 1.0f) return x - 1.0f;
    return INFINITY;
}

float Clamp_unit(float x) {
    if (!(x >= 0.0f)) return 0.0f;
    return x > 1.0f ? 1.0f : x;
}

EventClock Clock_of(int hour_index, float fraction) {
    // Half a minute is added so that cutting to whole minutes rounds.
    const float t = hour_index + static_cast<double>(fraction) + 1.0 / 120.0;
    EventClock clock;
    clock.hour = static_cast<int>(t);
    clock.minute = static_cast<int>(60.0 * (t - static_cast<double>(clock.hour)));
    return clock;
}

}  // namespace

float Crossing_fraction(float alt0, float alt1, float alt2) {
    const float a = 2.0 * alt2 - 4.0 * alt1 + 2.0 * alt0;
    const float b = 4.0 * alt1 - 3.0 * alt0 - alt2;
    if (a == 0.0f) return Clamp_unit(-static_cast<double>(alt0) / b);

    float disc = static_cast<double>(b) * b - 4.0 * a * alt0;
    // A change of sign inside the hour means two distinct real roots; a
    // discriminant rounded to zero or below still marks the crossing.
    if (!(disc > 0.0f)) disc = 0.0f;
    disc = std::sqrt(static_cast<double>(disc));
    const float first = (-static_cast<double>(b) + disc) / (2.0 * a);
    if (Outside_unit(first) == 0.0f) return first;
    const float second = (-static_cast<double>(b) - disc) / (2.0 * a);
    if (Outside_unit(second) == 0.0f) return second;
    return Clamp_unit(Outside_unit(first) <= Outside_unit(second) ? first : second);
}

HorizonEvents Find_horizon_crossings(const HourlyPath& path, float t0, float lat, float zc) {
    const float sinlat = std::sin(lat * Pi / 180.0);
    const float coslat = std::cos(lat * Pi / 180.0);

    HorizonEvents events;
    float a0 = path[0].ra;
    float e0 = path[0].dec;
    float alt0 = 0.0f;
    for (int k = 0; k < 24; ++k) {
        float a2 = path[k + 1].ra;
        const float e2 = path[k + 1].dec;
        const float l0 = t0 + Sidereal_rate * (Pi * 15.0 * k / 180.0);
        const float l2 = l0 + Sidereal_hour;
        if (a2 < a0) a2 = a2 + 2.0 * Pi;
        const float h0 = l0 - a0;
        const float h2 = l2 - a2;
        const float h1 = (static_cast<double>(h2) + h0) / 2.0;
        const float e1 = (static_cast<double>(e2) + e0) / 2.0;
        if (k == 0) alt0 = Altitude(sinlat, coslat, e0, h0, zc);
        const float alt2 = Altitude(sinlat, coslat, e2, h2, zc);

        if (static_cast<double>(alt0) * alt2 < 0.0) {
            const float alt1 = Altitude(sinlat, coslat, e1, h1, zc);
            const EventClock clock = Clock_of(k, Crossing_fraction(alt0, alt1, alt2));
            if (alt0 < 0.0f && alt2 > 0.0f) {
                events.rise = clock;
                events.rise_found = true;
            } else if (alt0 > 0.0f && alt2 < 0.0f) {
                events.set = clock;
                events.set_found = true;
            }
        }
        a0 = a2;
        e0 = e2;
        alt0 = alt2;
    }
    return events;
}
