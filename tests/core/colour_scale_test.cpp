/*
 * Checks how a reading becomes a table colour. Get_temp_color is tested on whole packed colours,
 * with its lightening and grey switch, and Interp_color on the single components before they are
 * packed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/colour_scale.h"

namespace {

constexpr int Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

struct Colour_case {
    float value;
    int lighten;
    int grey;
    int expected;
};

TEST(ColourScale, TableInterpolatedAndGreyRamp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // In the grey ramp a component is 255 minus the value, held to 0..255 before the lightening is
    // added. So 210 gives 45 + 200 = 245, and 300 gives 0 + 200 = 200, not -45 + 200 = 155.
    const Colour_case cases[] = {
        {50.0f, 200, 0, Rgb(200, 255, 200)},   // pale green of the stations table
        {5.0f, 0, 0, Rgb(255, 127, 191)},      // halfway, fractions dropped
        {45.0f, 0, 0, Rgb(0, 128, 127)},
        {10.0f, 0, 0, Rgb(255, 0, 128)},       // exactly on a row
        {100.0f, 0, 0, Rgb(128, 0, 0)},
        {5000.0f, 0, 0, Rgb(128, 0, 0)},       // above the scale: darkest red
        {-40.0f, 0, 0, Rgb(255, 255, 255)},    // below the scale: white
        {-1e9f, 0, 0, Rgb(255, 255, 255)},
        {inf, 0, 0, Rgb(128, 0, 0)},
        {-inf, 0, 0, Rgb(255, 255, 255)},
        {nan, 0, 0, Rgb(255, 255, 255)},       // unreadable value: lowest row
        {nan, 200, 0, Rgb(255, 255, 255)},
        {100.0f, -200, 0, Rgb(0, 0, 0)},       // darkening never spills across components
        {300.0f, 200, 1, Rgb(200, 200, 200)},
        {210.0f, 200, 1, Rgb(245, 245, 245)},
        {-5.0f, 200, 1, Rgb(255, 255, 255)},
        {100.0f, 0, 1, Rgb(155, 155, 155)},
        {nan, 0, 1, Rgb(255, 255, 255)},       // unreadable value: low end of the ramp
    };
    for (const Colour_case& c : cases) {
        EXPECT_EQ(Get_temp_color(c.value, c.lighten, c.grey), c.expected)
            << std::hex << "value " << c.value << " lighten " << std::dec << c.lighten << " grey " << c.grey;
    }
}

// Interp_color keeps the fraction that Get_temp_color drops: blue at 5 lies halfway between 255
// and 128, so it is 191.5 here and 191 in the packed colour above. A component number that names
// no colour field yields 0.
TEST(ColourScale, InterpolatesEachComponentByFieldPosition) {
    struct Case { int component; float value; float expected; };
    const Case cases[] = {
        {Component_red, 15.0f, 191.5f},  {Component_green, 65.0f, 255.0f},
        {Component_blue, 35.0f, 255.0f}, {Component_red, 65.0f, 127.5f},
        {Component_green, 85.0f, 64.0f}, {Component_blue, 5.0f, 191.5f},
        {1, 50.0f, 0.0f},                {5, 50.0f, 0.0f},  // not a colour field
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Interp_color(c.component, c.value), c.expected)
            << "component " << c.component << " value " << c.value;
    }
}

}  // namespace
