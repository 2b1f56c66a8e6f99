// Exact conversions from the sources' units into the feed's, and the texts
// the feed writes numbers as. Every value that a source leaves out is an
// empty optional and is written "N/A": never 0 and never a guess.
#pragma once

#include <optional>
#include <string>

namespace nimbrel_live {

using Reading = std::optional<double>;

// Degrees Fahrenheit from degrees Celsius (F = C x 9/5 + 32, exact).
double fahrenheit_from_celsius(double celsius);

// Miles an hour from knots (1 knot = 1852 m per hour, 1 mile = 1609.344 m:
// both exact by definition).
double mph_from_knots(double knots);

// Inches of mercury from hectopascals (1 inHg = 33.8638864 hPa, the
// conventional inch of mercury at 0 degrees C and standard gravity).
double inches_from_hectopascals(double hectopascals);

// Relative humidity in percent (0 to 100) from the temperature and the dew
// point in degrees Celsius, by the Magnus formula with the coefficients of
// Alduchov and Eskridge (1996): e(T) = 6.1094 exp(17.625 T / (T + 243.04)).
// A dew point above the temperature (a rounding in the report) gives 100.
double humidity_from_dewpoint(double celsius, double dewpoint_celsius);

// `value` with `decimals` decimals and a '.' whatever the locale; a value
// that rounds to zero is written without a minus sign. "N/A" for none or a
// value that is not finite.
std::string feed_number(Reading value, int decimals);

// Applies `convert` to a reading that is there; none stays none.
template <class Convert>
Reading converted(Reading value, Convert convert) {
    return value ? Reading(convert(*value)) : Reading();
}

}  // namespace nimbrel_live
