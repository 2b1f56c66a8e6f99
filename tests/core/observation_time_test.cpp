// Observation times of the station blocks: age, and date and time as shown.
#include <gmock/gmock.h>

#include <cmath>

#include "calc/units.h"
#include "metar_test_support.h"

namespace {

// Date format 0 puts the month first and 1 the day; time format 0 is the 12-hour clock with AM or
// PM and 1 the 24-hour clock.
struct Shown_time_case {
    int date_format, time_format;
    const char* tz;
    const char* date_text;
    const char* time_text;
};

class Shown_time : public Metar_test, public ::testing::WithParamInterface<Shown_time_case> {};

// 1700000000 is 2023-11-14 22:13:20 UTC.
TEST_P(Shown_time, ByDateAndTimeFormatInLocalTime) {
    const Shown_time_case& c = GetParam();
    Units.Date_format = c.date_format;
    Units.Time_format = c.time_format;
    // Replaces the UTC zone from SetUp and must come before the parse, which fills in the local
    // texts; TearDown restores the former zone.
    Set_time_zone(c.tz);
    Parse_conditions("StationID:A\nTime:1700000000\n");
    EXPECT_EQ(Conditions.MesoData[1].date_text, c.date_text);
    EXPECT_EQ(Conditions.MesoData[1].time_text, c.time_text);
    // With a single station, the work fields must agree with its row.
    EXPECT_EQ(Conditions.Datestr, c.date_text);
    EXPECT_EQ(Conditions.Timestr, c.time_text);
}

// POSIX zone offsets count westward: MST7 is seven hours behind UTC, so 22:13:20 becomes 15:13:20,
// while JST-9 is nine hours ahead and moves the time to 07:13:20 on the 15th.
INSTANTIATE_TEST_SUITE_P(
    Metar, Shown_time,
    ::testing::Values(Shown_time_case{0, 0, "UTC0", "11/14/23", "10:13:20 PM"},
                      Shown_time_case{1, 0, "UTC0", "14/11/23", "10:13:20 PM"},
                      Shown_time_case{0, 1, "UTC0", "11/14/23", "22:13:20"},
                      Shown_time_case{0, 0, "MST7", "11/14/23", "03:13:20 PM"},
                      Shown_time_case{1, 1, "JST-9", "15/11/23", "07:13:20"}));

struct Age_case {
    const char* line;
    float age_hours;
};

class Observation_age : public Metar_test, public ::testing::WithParamInterface<Age_case> {};

// Age is the parse time minus the observation time, in hours: 1700000000 - 1699992800 is 7200
// seconds, or 2.0. Date: lines count like Time: lines, and spaces or text around the number do not
// matter.
TEST_P(Observation_age, HoursBeforeTheParse) {
    Parse_conditions(std::string("StationID:A\n") + GetParam().line + "\n", Test_now);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].age_hours, GetParam().age_hours);
}

INSTANTIATE_TEST_SUITE_P(Metar, Observation_age,
                         ::testing::Values(Age_case{"Time:1700000000", 0.0f},
                                           Age_case{"Time:1699992800", 2.0f},
                                           Age_case{"Date:1699998200", 0.5f},
                                           // A time in the future gives a negative age.
                                           Age_case{"Time:1700001800", -0.5f},
                                           Age_case{"Time: 1700000000 UTC", 0.0f}));

// Rows are numbered from 1 in feed order, and a later station must not overwrite the time of an
// earlier one.
TEST_F(Metar_test, RowKeepsItsObservationTime) {
    Parse_conditions("StationID:A\nTime:1699999200\nStationID:B\nDate:1700000000\n");
    EXPECT_EQ(Conditions.MesoData[1].obs_time, 1699999200);
    EXPECT_EQ(Conditions.MesoData[2].obs_time, 1700000000);
}

TEST_F(Metar_test, WorkFieldsHoldTheLastTimeRead) {
    Conditions.Live_station_no = 2;
    Parse_conditions("StationID:A\nTime:1600000000\nStationID:B\nTime:1700000000\n"
                     "StationID:C\nTime:1650000000\n");
    // 1650000000 falls on 2022-04-15 UTC, the time of station C, although the live station is 2
    // and B has the newest time.
    EXPECT_EQ(Conditions.Datestr, "04/15/22");
}

struct Unknown_time_case {
    const char* value;
    bool has_age;
};

class Unknown_time : public Metar_test, public ::testing::WithParamInterface<Unknown_time_case> {};

// The first Time: line fills the texts, so the test proves that the second one clears them rather
// than merely leaving them unset.
TEST_P(Unknown_time, LeavesTheTextsEmpty) {
    Conditions.Live_station_no = 1;
    Parse_conditions(std::string("StationID:A\nTime:1700000000\nTime:") + GetParam().value + "\n");
    const StationData& r = Conditions.MesoData[1];
    EXPECT_EQ(r.date_text, "");
    EXPECT_EQ(r.time_text, "");
    EXPECT_EQ(r.age_hours != Missing_value, GetParam().has_age);
    // Holds for rows without an age too, so Missing_value itself has to be finite.
    EXPECT_TRUE(std::isfinite(r.age_hours));
}

// The twenty-digit value exceeds the signed 64-bit range and counts as no time. The last two are
// the limits of that range: they still give an age, though subtracting the lowest from the parse
// time in 64-bit integers would overflow.
INSTANTIATE_TEST_SUITE_P(Metar, Unknown_time,
                         ::testing::Values(Unknown_time_case{"", false},
                                           Unknown_time_case{"N/A", false},
                                           Unknown_time_case{"99999999999999999999", false},
                                           // Beyond any calendar local time can hold.
                                           Unknown_time_case{"9223372036854775807", true},
                                           Unknown_time_case{"-9223372036854775808", true}));

}  // namespace
