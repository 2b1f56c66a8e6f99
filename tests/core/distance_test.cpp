/*
 * Checks the distance between two places given in degrees: the angle conversions first, then
 * Distance for equal, far and near points. The near points matter most, since small differences
 * are the easiest to lose in rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/distance.h"

namespace {

// Length of one degree along a great circle, in the miles Distance returns; 20 degrees make
// 1381.8.
constexpr double Miles_per_degree = 69.09;

TEST(Distance, AngleConversion) {
    EXPECT_DOUBLE_EQ(deg2rad(180.0), 3.141592653589793);
    EXPECT_DOUBLE_EQ(rad2deg(3.141592653589793 / 2.0), 90.0);
    EXPECT_DOUBLE_EQ(rad2deg(deg2rad(-37.5)), -37.5);
}

TEST(Distance, PlaceToItselfIsZero) {
    // Places where the cosine sum rounds a hair above 1.
    const float places[][2] = {{0.0f, 0.0f}, {38.8977f, -77.0365f}, {51.4779f, -0.0015f},
                               {-33.8688f, 151.2093f}, {89.9f, 10.0f}, {43.2f, -89.7f}};
    for (const auto& p : places) {
        // A NaN, which acos gives for an argument above 1, equals nothing and so fails the
        // comparison below.
        float d = Distance(p[0], p[1], p[0], p[1]);
        EXPECT_EQ(d, 0.0f) << p[0] << ", " << p[1];
    }
}

TEST(Distance, DegreeOfArcIsSixtyNauticalMiles) {
    struct Case { float lat1, lon1, lat2, lon2; double miles; double tolerance; };
    // At latitude 60 a degree of longitude is about half as long, as cos 60 is 0.5: 69.09 / 2 is
    // roughly 34.54.
    const Case cases[] = {
        {40.0f, -75.0f, 41.0f, -75.0f, Miles_per_degree, 0.005},
        {0.0f, 10.0f, 0.0f, 11.0f, Miles_per_degree, 0.005},         // along the equator
        {-10.0f, 20.0f, 10.0f, 20.0f, 20 * Miles_per_degree, 0.01},
        {0.0f, 0.0f, 0.0f, 180.0f, 180 * Miles_per_degree, 0.05},     // antipodes
        {60.0f, 0.0f, 60.0f, 1.0f, 34.54, 0.01},                      // great circle under the parallel
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Distance(c.lat1, c.lon1, c.lat2, c.lon2), c.miles, c.tolerance)
            << c.lat1 << "," << c.lon1 << " - " << c.lat2 << "," << c.lon2;
        // Compared exactly: swapping the two places must not change even the last bit.
        EXPECT_EQ(Distance(c.lat1, c.lon1, c.lat2, c.lon2), Distance(c.lat2, c.lon2, c.lat1, c.lon1));
    }
}

// Nearby stations a fraction of a mile away get their real distance, not 0 or
// a coarse step.
TEST(Distance, NearbyPlacesAreNotRoundedAway) {
    const float home_lat = 42.3601f;
    const float home_lon = -71.0589f;
    for (double miles : {0.05, 0.2, 0.5, 0.97, 1.2, 1.5, 1.9}) {
        // Worked out in double and cut to float only at the end. Near 42 degrees floats lie about
        // 0.000004 degrees apart, some 0.0003 miles, which is within the tolerance.
        const float north = static_cast<float>(home_lat + miles / Miles_per_degree);
        EXPECT_NEAR(Distance(home_lat, home_lon, north, home_lon), miles, 0.001) << miles << " north";
        // Degrees of longitude shrink with the cosine of the latitude, to about 51 miles here, so
        // the same distance needs a larger step.
        const double east_deg = miles / (Miles_per_degree * std::cos(home_lat * 3.141592653589793 / 180.0));
        const float east = static_cast<float>(home_lon + east_deg);
        EXPECT_NEAR(Distance(home_lat, home_lon, home_lat, east), miles, 0.001) << miles << " east";
    }
}

}  // namespace
