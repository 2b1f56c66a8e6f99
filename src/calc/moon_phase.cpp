/*
 * Works out the moon's age and lit fraction for an instant. Calculate_moon_phase splits the time
 * into UTC fields, jtime and jdate turn them into a Julian date, and phase finds the longitudes of
 * sun and moon for it, using kepler for the sun's orbit. Angles are in degrees, except that kepler
 * works in and returns radians.
 */
#include "calc/moon_phase.h"

#include <cmath>

namespace {

constexpr double To_radians = 0.017453292519943295;
constexpr double To_degrees = 57.29577951308232;

// Elements of the sun's apparent orbit and the moon's orbit at the epoch
// 1980 January 0.0, from Duffett-Smith.
constexpr double Epoch = 2444238.5;
constexpr double Sun_longitude_at_epoch = 278.83354;
constexpr double Sun_perigee_longitude = 282.596403;
constexpr double Earth_eccentricity = 0.016718;
constexpr double Moon_mean_longitude_at_epoch = 64.975464;
constexpr double Moon_perigee_at_epoch = 349.383063;
constexpr double Synodic_month = 29.53058868;

// Using floor rather than truncation brings negative angles into range too: -30 gives 330.
double Fixangle(double a) { return a - 360.0 * std::floor(a / 360.0); }
double Sin_deg(double a) { return std::sin(a * To_radians); }

}  // namespace

long jdate(const std::tm& tm) {
    long y = tm.tm_year + 1900L;
    long m = tm.tm_mon + 1L;
    // Counting the year from March puts the leap day last. 1 January 2000 becomes month 10 of
    // 1999, and the sum below is 1 + 693960 + 36159 + 306 + 1721119 = 2451545, each division
    // cutting to a whole number.
    if (m > 2) {
        m = m - 3;
    } else {
        m = m + 9;
        y = y - 1;
    }
    const long century = y / 100;
    y = y - 100 * century;
    return tm.tm_mday + century * 146097 / 4 + y * 1461 / 4 + (153 * m + 2) / 5 + 1721119;
}

double jtime(const std::tm& tm) {
    return (jdate(tm) - 0.5) + (tm.tm_sec + 60L * (tm.tm_min + 60L * tm.tm_hour)) / 86400.0;
}

double kepler(double m, double ecc) {
    double e = m * To_radians;
    m = e;
    double delta;
    do {
        delta = e - ecc * std::sin(e) - m;
        e = e - delta / (1.0 - ecc * std::cos(e));
    } while (std::fabs(delta) > 1e-6);
    return e;
}

MoonPhase phase(double pdate) {
    const double day = pdate - Epoch;

    // The sun: mean anomaly, then true anomaly through Kepler's equation.
    const double n = Fixangle(360.0 / 365.2422 * day);
    const double m = Fixangle(n + Sun_longitude_at_epoch - Sun_perigee_longitude);
    double ec = kepler(m, Earth_eccentricity);
    // ec changes meaning here: from the eccentric anomaly in radians to the tangent of half the
    // true anomaly, then to the true anomaly in degrees.
    ec = std::sqrt((1.0 + Earth_eccentricity) / (1.0 - Earth_eccentricity)) * std::tan(ec / 2.0);
    ec = 2.0 * To_degrees * std::atan(ec);
    const double lambda_sun = Fixangle(ec + Sun_perigee_longitude);

    // The moon: mean longitude and anomaly, then the largest perturbations.
    const double ml = Fixangle(13.1763966 * day + Moon_mean_longitude_at_epoch);
    const double mm = Fixangle(ml - 0.1114041 * day - Moon_perigee_at_epoch);
    const double evection = 1.2739 * Sin_deg(2.0 * (ml - lambda_sun) - mm);
    const double annual = 0.1858 * Sin_deg(m);
    const double a3 = 0.37 * Sin_deg(m);
    const double mmp = mm + evection - annual - a3;
    const double centre = 6.2886 * Sin_deg(mmp);
    const double a4 = 0.214 * Sin_deg(2.0 * mmp);
    const double lp = ml + evection + centre - annual + a4;
    const double variation = 0.6583 * Sin_deg(2.0 * (lp - lambda_sun));
    const double lpp = lp + variation;

    // The difference may be negative or more than a turn; the cosine is unaffected, but the age
    // needs Fixangle. At 90 degrees half the disc is lit and the age is 7.38 days.
    const double moon_age = lpp - lambda_sun;
    MoonPhase out;
    out.illuminated = (1.0 - std::cos(moon_age * To_radians)) / 2.0;
    out.age = Synodic_month * Fixangle(moon_age) / 360.0;
    return out;
}

MoonPhase Calculate_moon_phase(std::time_t now) {
    std::tm utc{};
    // A failed conversion returns zeros, which read the same as a new moon.
    if (gmtime_r(&now, &utc) == nullptr) return MoonPhase{};
    return phase(jtime(utc));
}
