#include "live/units.h"

#include <cmath>
#include <cstdio>

namespace nimbrel_live {

namespace {

constexpr double kMetresPerNauticalMile = 1852.0;
constexpr double kMetresPerStatuteMile = 1609.344;
constexpr double kHectopascalsPerInch = 33.8638864;

// Saturation vapour pressure over water in hPa (Alduchov and Eskridge 1996).
double saturation_pressure(double celsius) {
    return 6.1094 * std::exp(17.625 * celsius / (celsius + 243.04));
}

}  // namespace

double fahrenheit_from_celsius(double celsius) { return celsius * 9.0 / 5.0 + 32.0; }

double mph_from_knots(double knots) { return knots * kMetresPerNauticalMile / kMetresPerStatuteMile; }

double inches_from_hectopascals(double hectopascals) { return hectopascals / kHectopascalsPerInch; }

double humidity_from_dewpoint(double celsius, double dewpoint_celsius) {
    const double percent = 100.0 * saturation_pressure(dewpoint_celsius) / saturation_pressure(celsius);
    if (!(percent < 100.0)) return 100.0;
    return percent > 0.0 ? percent : 0.0;
}

std::string feed_number(Reading value, int decimals) {
    if (!value || !std::isfinite(*value)) return "N/A";
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(*value * scale) / scale;
    if (rounded == 0.0) rounded = 0.0;  // no "-0.0"
    char text[64];
    const int written = std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
    if (written <= 0 || written >= static_cast<int>(sizeof text)) return "N/A";
    return text;
}

}  // namespace nimbrel_live
