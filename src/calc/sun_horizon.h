#pragma once
// The hour-by-hour search for the moments a body crosses the horizon during
// one local day, shared by the sun and the moon.
#include <array>

#include "calc/sun_clock.h"

// Apparent place of a body: right ascension and declination, radians.
struct SkyPosition {
    float ra = 0.0f;
    float dec = 0.0f;
};

// The body's place at local midnight (element 0) and at the end of each
// local hour (element k + 1 for hour k). A step down in right ascension from
// one hour to the next is taken as a pass through 0h and unwrapped by 2 pi.
using HourlyPath = std::array<SkyPosition, 25>;

// Fraction of the hour (0 to 1) at which the parabola through the altitudes
// alt0, alt1 and alt2 at the start, middle and end of the hour crosses zero.
// The caller has seen a change of sign between alt0 and alt2, so the fit
// has exactly one root in the hour; rounding that pushes it just outside, or
// a fit that is a straight line, still gives the crossing within the hour.
float Crossing_fraction(float alt0, float alt1, float alt2);

// Searches hours 0 to 23 after local midnight for the last rise (altitude
// going from below to above the horizon) and the last set. t0 is the local
// sidereal time at midnight in radians, lat the latitude in degrees and zc
// the cosine of the zenith distance at which the body counts as rising
// (refraction, semi-diameter and parallax folded in). Clock readings are
// rounded to the nearest minute, so a set in the last half-minute reads 24:00.
HorizonEvents Find_horizon_crossings(const HourlyPath& path, float t0, float lat, float zc);
