#pragma once
// The moon's phase: illuminated fraction and age, for an instant.
#include <ctime>

struct MoonPhase {
    double illuminated = 0.0;  // fraction of the disc lit: 0 new, 1 full
    double age = 0.0;          // days since new moon, 0 to under 29.53058868
};

// Julian day number of the calendar date in tm (tm_year, tm_mon, tm_mday; the
// time fields are ignored), Gregorian calendar.
long jdate(const std::tm& tm);

// Julian date of the UTC instant in tm (date and tm_hour, tm_min, tm_sec).
double jtime(const std::tm& tm);

// Eccentric anomaly E (radians) solving Kepler's equation M = E - ecc sin E
// for a mean anomaly m in degrees and an eccentricity 0 <= ecc < 1, by
// Newton's method to 1e-6 radians.
double kepler(double m, double ecc);

// Phase of the moon at a Julian date, by the method of Duffett-Smith,
// "Practical Astronomy with your Calculator" (epoch 1980 January 0.0): the
// sun's and moon's ecliptic longitudes with the evection, annual equation
// and variation, their difference giving age and illuminated fraction.
// Good to about an hour in the age.
MoonPhase phase(double pdate);

// Phase at the instant `now` (seconds since 1970-01-01 00:00 UTC).
MoonPhase Calculate_moon_phase(std::time_t now);
