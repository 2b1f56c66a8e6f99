// Numbers and words out of feed values, the same in every locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>

#include "base/text_values.h"

namespace {

struct Decimal_case {
    const char* text;
    Decimal_read::Kind kind;
    double value;
};

class Decimals : public ::testing::TestWithParam<Decimal_case> {};

TEST_P(Decimals, ReadLikeTheCLocale) {
    const Decimal_case& c = GetParam();
    Decimal_read r = Read_decimal(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Feed_values, Decimals,
    ::testing::Values(Decimal_case{"29.92", Decimal_read::Finite, 29.92},
                      Decimal_case{" \t-112.01\r\n", Decimal_read::Finite, -112.01},
                      Decimal_case{"+5", Decimal_read::Finite, 5},
                      Decimal_case{".5x", Decimal_read::Finite, 0.5},
                      Decimal_case{"7.", Decimal_read::Finite, 7},
                      Decimal_case{"1e3mph", Decimal_read::Finite, 1000},
                      Decimal_case{"29,92", Decimal_read::Finite, 29},
                      Decimal_case{"1e-999", Decimal_read::Finite, 0},
                      Decimal_case{"", Decimal_read::None, 0},
                      Decimal_case{"abc", Decimal_read::None, 0},
                      Decimal_case{"+-5", Decimal_read::None, 0},
                      Decimal_case{"-", Decimal_read::None, 0},
                      Decimal_case{"nan", Decimal_read::Not_finite, 0},
                      Decimal_case{"-Infinity", Decimal_read::Not_finite, 0},
                      Decimal_case{"1e999", Decimal_read::Not_finite, 0},
                      // Beyond a 32-bit float.
                      Decimal_case{"3.5e38", Decimal_read::Not_finite, 0}));

TEST(Feed_values, DecimalsIgnoreACommaDecimalLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
    Decimal_read r = Read_decimal("29.92");
    std::setlocale(LC_ALL, "C");
    EXPECT_DOUBLE_EQ(r.value, 29.92);
}

struct Whole_case {
    const char* text;
    bool ok;
    std::int64_t value;
};

class Whole_numbers : public ::testing::TestWithParam<Whole_case> {};

// "%i": a base prefix picks hexadecimal or octal.
TEST_P(Whole_numbers, ReadWithBasePrefix) {
    const Whole_case& c = GetParam();
    std::int64_t v = -1;
    EXPECT_EQ(Read_whole_number(c.text, v), c.ok) << c.text;
    if (c.ok) {
        EXPECT_EQ(v, c.value) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Feed_values, Whole_numbers,
                         ::testing::Values(Whole_case{"1950", true, 1950},
                                           Whole_case{" -12x", true, -12},
                                           Whole_case{"0x7B2", true, 1970},
                                           Whole_case{"017", true, 15},
                                           Whole_case{"0", true, 0},
                                           Whole_case{"0x", true, 0},
                                           Whole_case{"", false, 0},
                                           Whole_case{"x1", false, 0},
                                           Whole_case{"9223372036854775807", true, INT64_MAX},
                                           Whole_case{"-9223372036854775808", true, INT64_MIN},
                                           Whole_case{"9223372036854775808", false, 0}));

TEST(Feed_values, WordsAndTrimming) {
    std::string_view w;
    EXPECT_TRUE(First_word("  sw  extra", w));
    EXPECT_EQ(w, "sw");
    EXPECT_FALSE(First_word(" \t\r\n", w));
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("\r\n"), "");
}

}  // namespace
