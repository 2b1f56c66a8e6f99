/*
 * Narrows a received number to float and converts it to the user's unit, writing the outputs only
 * after both have passed their checks.
 */
#include "feed/converted_reading.h"
#include "feed/parameters.h"

#include <cfloat>
#include <cmath>


bool Convert_reading(int param_row, double received, float& received_f, float& shown) {
    // The range test must precede the cast: narrowing a double beyond float's range is undefined.
    if (!std::isfinite(received) || std::fabs(received) > FLT_MAX) return false;
    float r = static_cast<float>(received);
    if (r <= Missing_value) r = Missing_value;
    float s = Conversion(param_row, r);
    if (!std::isfinite(s)) return false;
    received_f = r;
    shown = s;
    return true;
}

bool Convert_shown(int param_row, double received, float& shown) {
    float received_f = 0.0f;
    return Convert_reading(param_row, received, received_f, shown);
}
