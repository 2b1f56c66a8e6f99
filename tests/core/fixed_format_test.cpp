#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "base/fixed_format.h"
#include "feed/parameters.h"

namespace {

std::string Printf_fixed(double value, int decimals) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, "%0.*f", decimals, value);
    return n < 0 ? std::string() : std::string(buf);
}

// The C library in the "C" locale is the reference: same rounding of ties,
// same sign of zero, same texts for non-numbers.
TEST(FixedFormat, MatchesPrintfInTheCLocale) {
    const double values[] = {29.92, 1013.25, 0.125, 2.5, 3.5, -0.3, -0.0, 0.005, 1.005,
                             -999.0, 1e20, 123456789.987654321, 1e-7,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             static_cast<double>(33.865307f * 29.92f)};
    for (double v : values) {
        for (int decimals : {0, 1, 2, 3, 6}) {
            EXPECT_EQ(Fixed_text(v, decimals), Printf_fixed(v, decimals)) << v << " / " << decimals;
        }
    }
    EXPECT_EQ(Fixed_text(1.5, -1), "1.500000");  // negative precision as printf: six places
    EXPECT_EQ(Fixed_text(std::nan(""), 2), "nan");
}

TEST(FixedFormat, CutsToTheBufferAndHandlesAnEmptyOne) {
    char buf[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(Format_fixed(buf, sizeof buf, 1013.25, 2), 3u);
    EXPECT_STREQ(buf, "101");
    EXPECT_EQ(Format_fixed(buf, 0, 1.0, 0), 0u);
    EXPECT_EQ(buf[0], '1');  // untouched
    Text<8> t;
    EXPECT_EQ(Format_fixed(t, -17.777779, 3), "-17.778");
    EXPECT_EQ(Format_fixed(t, 1e20, 0), "1000000");
}

// Restores the "C" locale however the test ends.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 not installed";
        std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
    }
};

TEST_F(CommaLocale, NumbersKeepThePoint) {
    ASSERT_EQ(Printf_fixed(29.92, 2), "29,92");  // the locale is really in force

    EXPECT_EQ(Fixed_text(29.92, 2), "29.92");
    EXPECT_EQ(Format_value(Param_barometer, 29.92f), "29.92");
    EXPECT_EQ(Format_value_unit(Param_barometer, 29.92f), "29.92 in");
    Text<16> t;
    EXPECT_EQ(Format_value_unit(t, Param_distance, 1.0f), "1.00 miles");
    Units.Conversions[Unit_distance] = 1;
    EXPECT_EQ(Format_value_unit(Param_distance, Conversion(Param_distance, 1.0f)), "1.61 km");
}

}  // namespace
