#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "feed/parameters.h"

namespace {

// Every test starts from the US units and leaves the choices as it found them.
class Units : public ::testing::Test {
protected:
    void SetUp() override {
        std::copy(std::begin(::Units.Conversions), std::end(::Units.Conversions), saved_);
        std::fill(std::begin(::Units.Conversions), std::end(::Units.Conversions), 0);
    }
    void TearDown() override { std::copy(std::begin(saved_), std::end(saved_), ::Units.Conversions); }

private:
    int saved_[Conversions_size] = {};
};

struct Shown_case {
    int unit_type;
    int choice;
    int param_row;
    float received;
    const char* shown;  // "%0.*f %s" of the converted value
};

const Shown_case Shown_cases[] = {
    {Unit_temperature, 0, Param_temperature, 32.0f, "32 \xB0" "F"},
    {Unit_temperature, 1, Param_temperature, 32.0f, "0 \xB0" "C"},
    {Unit_temperature, 1, Param_temperature, 212.0f, "100 \xB0" "C"},
    {Unit_temperature, 1, Param_dewpoint, -40.0f, "-40 \xB0" "C"},
    {Unit_temperature, 1, Param_heat_index, 98.6f, "37 \xB0" "C"},
    {Unit_barometer, 0, Param_barometer, 29.92f, "29.92 in"},
    {Unit_barometer, 1, Param_barometer, 29.92f, "760 mm"},
    {Unit_barometer, 2, Param_barometer, 29.92f, "1013 mb"},
    {Unit_barometer, 3, Param_barometer, 29.92f, "1013 hPa"},
    {Unit_wind_speed, 0, Param_wind_speed, 10.0f, "10 mph"},
    {Unit_wind_speed, 1, Param_wind_speed, 10.0f, "9 kts"},
    {Unit_wind_speed, 2, Param_wind_speed, 10.0f, "16 km/h"},
    {Unit_wind_speed, 3, Param_wind_speed, 10.0f, "4 m/s"},
    {Unit_wind_speed, 2, Param_wind_gust, 25.0f, "40 km/h"},
    {Unit_distance, 0, Param_distance, 1.0f, "1.00 miles"},
    {Unit_distance, 1, Param_distance, 1.0f, "1.61 km"},
    {Unit_rain_rate, 0, Param_rain_rate, 0.5f, "0.50 in/h"},
    {Unit_rain_rate, 1, Param_rain_rate, 0.5f, "13 mm/h"},
    {Unit_rainfall, 1, Param_rainfall, 1.25f, "32 mm"},
};

TEST_F(Units, ConvertsAndShowsInTheChosenUnit) {
    for (const Shown_case& c : Shown_cases) {
        std::fill(std::begin(::Units.Conversions), std::end(::Units.Conversions), 0);
        ::Units.Conversions[c.unit_type] = c.choice;
        float converted = Conversion(c.param_row, c.received);
        EXPECT_EQ(Format_value_unit(c.param_row, converted), c.shown)
            << "row " << c.param_row << " choice " << c.choice << " received " << c.received;
    }
}

TEST_F(Units, CelsiusUsesTheNearestFloatsSo32FIsExactlyZero) {
    EXPECT_EQ(Gain_list[Unit_temperature][1], static_cast<float>(5.0 / 9.0));
    EXPECT_EQ(Offset_list[Unit_temperature][1], static_cast<float>(-160.0 / 9.0));
    ::Units.Conversions[Unit_temperature] = 1;
    EXPECT_EQ(Conversion(Param_temperature, 32.0f), 0.0f);
    EXPECT_NEAR(Conversion(Param_temperature, 212.0f), 100.0f, 1e-4);
    EXPECT_EQ(Conversion(Param_barometer, 29.92f), 29.92f);  // other types untouched
}

TEST_F(Units, NoChoiceMeansTheUsUnitUnchanged) {
    struct Us_unit { int param_row; const char* label; int decimals; };
    const Us_unit us_units[] = {
        {Param_wind_direction, "\xB0", 0}, {Param_wind_speed, "mph", 0},
        {Param_wind_gust, "mph", 0},       {Param_humidity, "%", 0},
        {Param_temperature, "\xB0" "F", 0}, {Param_barometer, "in", 2},
        {Param_rain_rate, "in/h", 2},      {Param_dewpoint, "\xB0" "F", 0},
        {Param_temp_rate, "\xB0" "F/h", 2}, {Param_distance, "miles", 2},
        {Param_rainfall, "in", 2},         {Param_none, "", 0},
    };
    for (const Us_unit& u : us_units) {
        EXPECT_STREQ(Unit_label(u.param_row), u.label) << Param_list[u.param_row].name;
        EXPECT_EQ(Unit_prec(u.param_row), u.decimals) << Param_list[u.param_row].name;
        EXPECT_EQ(Conversion(u.param_row, 12.34f), 12.34f) << Param_list[u.param_row].name;
    }
}

TEST_F(Units, MissingReadingStaysMissingInEveryUnit) {
    for (int choice = 0; choice < Unit_choice_count; ++choice) {
        std::fill(std::begin(::Units.Conversions), std::end(::Units.Conversions), choice);
        for (int row = 0; row < Param_count; ++row) {
            EXPECT_EQ(Conversion(row, Missing_value), Missing_value) << "row " << row << " choice " << choice;
        }
    }
}

TEST_F(Units, DirectionAndHumidityAreNeverScaled) {
    std::fill(std::begin(::Units.Conversions), std::end(::Units.Conversions), 3);
    EXPECT_EQ(Conversion(Param_wind_direction, 270.0f), 270.0f);
    EXPECT_EQ(Conversion(Param_humidity, 55.0f), 55.0f);
    EXPECT_EQ(Format_value_unit(Param_humidity, 55.0f), "55 %");
}

TEST_F(Units, ChoiceOrRowOutsideTheTablesFallsBackSafely) {
    ::Units.Conversions[Unit_barometer] = 7;
    EXPECT_EQ(Conversion(Param_barometer, 29.92f), 29.92f);
    EXPECT_EQ(Format_value_unit(Param_barometer, 29.92f), "29.92 in");
    ::Units.Conversions[Unit_wind_speed] = -1;
    EXPECT_STREQ(Unit_label(Param_wind_speed), "mph");
    EXPECT_EQ(Conversion(99, 5.5f), 5.5f);
    EXPECT_STREQ(Unit_label(-3), "");
    EXPECT_EQ(Unit_prec(Param_count), 0);
}

TEST_F(Units, ExtraDecimalAndFixedTextVariants) {
    ::Units.Conversions[Unit_temperature] = 1;
    float c = Conversion(Param_temperature, 70.5f);  // 21.3888...
    EXPECT_EQ(Format_value(Param_temperature, c), "21");
    EXPECT_EQ(Format_value(Param_temperature, c, 1), "21.4");
    EXPECT_EQ(Format_value_unit(Param_temperature, c, 1), "21.4 \xB0" "C");

    Text<20> t;
    EXPECT_EQ(Format_value_unit(t, Param_temperature, c, 1), "21.4 \xB0" "C");
    EXPECT_EQ(Format_value(t, Param_temperature, c), "21");

    ::Units.Conversions[Unit_barometer] = 3;
    Text<6> small;
    EXPECT_EQ(Format_value_unit(small, Param_barometer, Conversion(Param_barometer, 29.92f)), "1013 ");
}

}  // namespace
