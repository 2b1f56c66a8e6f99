#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "alerts/status_texts.h"
#include "calc/units.h"
#include "display/reading_texts.h"

namespace {

// Every test starts from the US units and leaves the choices as it found them.
class Reading_texts : public ::testing::Test {
protected:
    void SetUp() override {
        std::copy(std::begin(Units.Conversions), std::end(Units.Conversions), saved_);
        std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
    }
    void TearDown() override { std::copy(std::begin(saved_), std::end(saved_), Units.Conversions); }

    static void Metric() {
        Units.Conversions[Unit_temperature] = 1;
        Units.Conversions[Unit_wind_speed] = 2;
    }

private:
    int saved_[Conversions_size] = {};
};

const double Nan = std::nan("");
const double Missing = Missing_value;

struct Reading_case {
    bool metric;
    const char* what;
    std::string (*text)();
    const char* expected;
};

// Readings as the gauges hold them: already in the user's unit.
const Reading_case Reading_cases[] = {
    {false, "temperature", [] { return Temperature_reading_text(59.1); }, "59.1 \xB0" "F"},
    {true, "temperature", [] { return Temperature_reading_text(15.1); }, "15.1 \xB0" "C"},
    {false, "no temperature", [] { return Temperature_reading_text(Missing); }, "not reported"},
    {true, "no temperature", [] { return Temperature_reading_text(Nan); }, "not reported"},
    {false, "humidity", [] { return Humidity_reading_text(86.0); }, "86 %"},
    {true, "humidity", [] { return Humidity_reading_text(86.4); }, "86 %"},
    {false, "no humidity", [] { return Humidity_reading_text(Missing); }, "not reported"},
    {true, "dead sensor", [] { return Humidity_reading_text(0.0); }, "not reported"},
    {false, "wind", [] { return Wind_reading_text(5.0, 15.0, 20.0); }, "SW 15 mph, gusts 20 mph"},
    {true, "wind", [] { return Wind_reading_text(4.5, 24.0, 32.0); }, "SSW 24 km/h, gusts 32 km/h"},
    {false, "no gust", [] { return Wind_reading_text(7.5, 8.0, Missing); }, "NNW 8 mph"},
    {true, "gust 0", [] { return Wind_reading_text(0.0, 8.0, 0.0); }, "N 8 km/h"},
    {false, "calm", [] { return Wind_reading_text(Missing, 0.0, Missing); }, "Calm"},
    {true, "no direction", [] { return Wind_reading_text(Missing, 8.0, Missing); }, "8 km/h"},
    {false, "no speed", [] { return Wind_reading_text(2.0, Missing, Missing); },
     "E, speed not reported"},
    {true, "no wind", [] { return Wind_reading_text(Nan, Missing, 20.0); }, "not reported"},
};

TEST_F(Reading_texts, ReadingsInTheChosenUnitsAndMissingOnes) {
    for (const Reading_case& c : Reading_cases) {
        std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
        if (c.metric) Metric();
        EXPECT_EQ(c.text(), c.expected) << c.what << (c.metric ? " (metric)" : " (US)");
    }
}

TEST_F(Reading_texts, CompassPointsRoundToTheNearestOfSixteenAndWrap) {
    const struct {
        double eighths;
        const char* point;
    } cases[] = {
        {0.0, "N"},    {0.5, "NNE"},  {2.0, "E"},    {4.5, "SSW"}, {7.5, "NNW"},
        {7.9, "N"},    {8.0, "N"},    {10.0, "E"},   {-2.0, "W"},  {0.74, "NNE"},
        {Missing, ""}, {Nan, ""},     {HUGE_VAL, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Compass_point_name(c.eighths), c.point) << c.eighths;
}

TEST_F(Reading_texts, ReadoutsAreNamedForWhatTheyShow) {
    EXPECT_EQ(Readout_name("dewpoint"), "Dew point");
    EXPECT_EQ(Readout_name("barometer"), "Barometer");
    EXPECT_EQ(Readout_name("forecast_hilo_3"), "Day 3 high and low");
    EXPECT_EQ(Readout_name("forecast_hilo_"), "");
    EXPECT_EQ(Readout_name("forecast_hilo_12"), "");
    EXPECT_EQ(Readout_name("unknown"), "");

    EXPECT_EQ(Readout_reading_text("---"), "not reported");
    EXPECT_EQ(Readout_reading_text(""), "not reported");
    EXPECT_EQ(Readout_reading_text("Calm"), "Calm");
    EXPECT_EQ(Readout_reading_text("-5 \xB0" "F"), "-5 \xB0" "F");
}

TEST(Status_texts, AdvisoryAndAlarmStatesInWords) {
    EXPECT_EQ(Advisory_state_text(0, "No Advisories"), "No advisories");
    EXPECT_EQ(Advisory_state_text(4, "Tornado Warning"), "Advisory: Tornado Warning");
    EXPECT_EQ(Advisory_state_text(2, ""), "Advisory in force");
    EXPECT_EQ(Alarm_state_text(0, "No Alarms"), "No alarms");
    EXPECT_EQ(Alarm_state_text(1, "Alarms: Wind Speed"), "Alarms: Wind Speed");
    EXPECT_EQ(Alarm_state_text(1, ""), "Alarm sounding");
    EXPECT_EQ(Attention_state_text(3, "Flood Watch", 0, "No Alarms"), "Advisory: Flood Watch");
    EXPECT_EQ(Attention_state_text(3, "Flood Watch", 1, "Alarms: Humidity"), "Alarms: Humidity");
    EXPECT_EQ(Alarm_lamp_text(3, true), "Alarm 3 firing");
    EXPECT_EQ(Alarm_lamp_text(8, false), "Alarm 8 quiet");
}

}  // namespace
