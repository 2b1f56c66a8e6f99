#pragma once
// Missing readings: the one rule every part of the program uses.
#include <cmath>

// A reading the feed gives as not available; stored in both the received and
// the converted copy.
constexpr float Missing_value = -999.0f;

// A reading counts as missing at or below Missing_value, and when it is not a
// finite number.
inline bool Reading_missing(double value) {
    return !(value > static_cast<double>(Missing_value)) || !std::isfinite(value);
}
