/*
 * Turns readings and scale ends into plain numbers for drawing: fractions, tick steps and degrees.
 */
#include "display/gauge_scale.h"

#include <algorithm>
#include <cmath>

#include "calc/units.h"

bool Is_no_reading(double value) { return Reading_missing(value); }

double Scale_fraction(double value, double low, double high) {
    if (Is_no_reading(value) || !std::isfinite(low) || !std::isfinite(high)) return 0.0;
    if (low > high) std::swap(low, high);
    // This end is tested first, so an empty scale never reaches the division: with both ends at 5,
    // a value of 5 gives 0 and 6 gives 1.
    if (value <= low) return 0.0;
    if (value >= high) return 1.0;
    return (value - low) / (high - low);
}

double Tick_step(double span, double length, double min_gap) {
    span = std::fabs(span);
    if (!std::isfinite(span) || span <= 0.0 || !(length > 0.0) || !(min_gap > 0.0)) return 0.0;
    if (length < min_gap) return 0.0;
    const double min_step = span * min_gap / length;
    // A span of 100 over 200 pixels with a gap of 30 needs at least 15, so the decade is 10 and
    // the step 20.
    double decade = std::pow(10.0, std::floor(std::log10(min_step)));
    // The second decade serves minimum steps above 5 times the first: 7 becomes 10. The small
    // tolerance keeps rounding from skipping an exact fit.
    for (int i = 0; i < 2; ++i, decade *= 10.0)
        for (double m : {1.0, 2.0, 5.0})
            if (m * decade >= min_step * (1.0 - 1e-9)) return m * decade;
    return 0.0;
}

double Compass_degrees(double eighths) {
    if (Is_no_reading(eighths)) return std::nan("");
    double turn = std::fmod(eighths, 8.0);
    // fmod keeps the sign, so -0.5 becomes 7.5 here, which is 337.5 degrees.
    if (turn < 0.0) turn += 8.0;
    if (turn >= 8.0) turn = 0.0;  // a tiny negative direction plus 8 rounds up to 8
    return turn * 45.0;
}
