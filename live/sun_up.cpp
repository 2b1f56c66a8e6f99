#include "live/sun_up.h"

#include <cmath>

namespace nimbrel_live {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kJ2000Unix = 946728000.0;  // 2000-01-01 12:00 UTC

double radians(double degrees) { return degrees * kPi / 180.0; }
double degrees(double radians) { return radians * 180.0 / kPi; }

}  // namespace

bool sun_is_up(std::time_t when, double lat, double lon) {
    const double d = (static_cast<double>(when) - kJ2000Unix) / 86400.0;
    const double g = radians(357.529 + 0.98560028 * d);
    const double q = 280.459 + 0.98564736 * d;
    const double ecliptic = radians(q + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g));
    const double obliquity = radians(23.439 - 0.00000036 * d);
    const double right_ascension =
        std::atan2(std::cos(obliquity) * std::sin(ecliptic), std::cos(ecliptic));
    const double declination = std::asin(std::sin(obliquity) * std::sin(ecliptic));
    const double sidereal_hours = 18.697374558 + 24.06570982441908 * d;
    const double hour_angle = radians(std::fmod(sidereal_hours * 15.0 + lon, 360.0)) - right_ascension;
    const double sine_altitude = std::sin(radians(lat)) * std::sin(declination) +
                                 std::cos(radians(lat)) * std::cos(declination) * std::cos(hour_angle);
    return degrees(std::asin(sine_altitude)) > -0.833;
}

}  // namespace nimbrel_live
