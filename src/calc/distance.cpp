#include "calc/distance.h"

#include <algorithm>
#include <cmath>

#include "base/angles.h"

namespace {
constexpr double Nautical_miles_per_degree = 60.0;
constexpr double Statute_miles_per_nautical_mile = 1.1515;
}  // namespace

double deg2rad(double x) { return Pi * x / 180.0; }

double rad2deg(double x) { return 180.0 * x / Pi; }

float Distance(float lat1, float lon1, float lat2, float lon2) {
    const double theta = static_cast<double>(lon1) - lon2;
    double d = std::sin(deg2rad(lat1)) * std::sin(deg2rad(lat2)) +
               std::cos(deg2rad(lat1)) * std::cos(deg2rad(lat2)) * std::cos(deg2rad(theta));
    // Rounding can push the cosine a hair past 1 (a place to itself), where
    // acos is undefined.
    d = std::clamp(d, -1.0, 1.0);
    d = rad2deg(std::acos(d));
    return static_cast<float>(d * Nautical_miles_per_degree * Statute_miles_per_nautical_mile);
}
