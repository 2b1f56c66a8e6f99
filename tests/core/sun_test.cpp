#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <ostream>
#include <string>

#include "calc/moon_phase.h"
#include "calc/sun.h"

namespace {

constexpr double Pi = 3.141592653589793;

// Difference of two angles in radians, folded into (-pi, pi].
double Angle_diff(double a, double b) {
    double d = std::fmod(a - b, 2.0 * Pi);
    if (d > Pi) d -= 2.0 * Pi;
    if (d <= -Pi) d += 2.0 * Pi;
    return d;
}

std::tm Date(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    return tm;
}

struct SunDay {
    const char* name;
    SkyPlace place;
    int year, month, day;
    int time_format;
    const char* sunrise;
    const char* sunset;
};

// The times this program has always shown for these days, from its own
// coefficients of the solar series.
const SunDay Sun_days[] = {
    {"mid_latitude_24h", {40.0f, -75.0f, 4.0f}, 2009, 9, 10, 1, "6:38", "19:19"},
    {"mid_latitude_12h", {40.0f, -75.0f, 4.0f}, 2009, 9, 10, 0, "6:38 AM", "7:19 PM"},
    {"winter_solstice", {40.0f, -75.0f, 5.0f}, 2009, 12, 21, 1, "7:18", "16:37"},
    // tz_hours 23 is one hour east of Greenwich: local midnight falls on
    // the previous UTC day.
    {"east_of_greenwich", {51.5f, 0.0f, 23.0f}, 2009, 6, 21, 1, "4:43", "21:21"},
    {"midnight_sun", {70.0f, 20.0f, 22.0f}, 2009, 6, 21, 1, "None", "None"},
    {"polar_night", {70.0f, 20.0f, 23.0f}, 2009, 12, 21, 0, "None", "None"},
};

void PrintTo(const SunDay& c, std::ostream* os) { *os << c.name; }

class SunriseSunset : public ::testing::TestWithParam<SunDay> {};

TEST_P(SunriseSunset, GivesLocalClockTexts) {
    const SunDay& c = GetParam();
    const RiseSetTexts texts = Calc_sunrise_sunset(c.year, c.month, c.day, c.place, c.time_format);
    EXPECT_EQ(texts.rise.str(), c.sunrise);
    EXPECT_EQ(texts.set.str(), c.sunset);
    EXPECT_EQ(texts.rise_found, std::string(c.sunrise) != "None");
    EXPECT_EQ(texts.set_found, std::string(c.sunset) != "None");
}

INSTANTIATE_TEST_SUITE_P(Days, SunriseSunset, ::testing::ValuesIn(Sun_days),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SunPosition, StaysNearThePublishedEphemeris) {
    // Meeus, Astronomical Algorithms, example 25.a: 1992 October 13.0 TD,
    // apparent RA 13h13m31.4s (198.38083 deg), declination -7 deg 47' 01".
    // The program's coefficients of W put the sun up to 0.4 degrees off in
    // right ascension, never more.
    const float t = 2448908.5 - 2451545.0;
    const SkyPosition pos = Get_sun_position(t, t / 36525.0 + 1.0);
    EXPECT_NEAR(Angle_diff(pos.ra, 198.38083 * Pi / 180.0), 0.0, 0.5 * Pi / 180.0);
    EXPECT_NEAR(pos.dec, -7.78361 * Pi / 180.0, 0.02 * Pi / 180.0);
}

struct SiderealCase {
    const char* name;
    int year, month, day;
    SkyPlace place;
    double hours_from_j2000;  // expected d, in hours
    double sidereal_hours;    // expected local sidereal time
};

// Greenwich values from Meeus, Astronomical Algorithms, examples 12.a and
// 12.b: 1987 April 10 at 0h UT, 13h10m46.3668s; at 19h21m UT, 8h34m57.0896s.
const SiderealCase Sidereal_cases[] = {
    {"greenwich_midnight", 1987, 4, 10, {0.0f, 0.0f, 0.0f}, -4649.5 * 24.0,
     13.0 + 10.0 / 60.0 + 46.3668 / 3600.0},
    // Local date 11 April in a zone 19.35 h to add: its midnight is 19:21 UT
    // on the 10th.
    {"zone_east_of_greenwich", 1987, 4, 11, {0.0f, 0.0f, 19.35f}, -4649.5 * 24.0 + 19.35,
     8.0 + 34.0 / 60.0 + 57.0896 / 3600.0},
    {"west_longitude", 1987, 4, 11, {0.0f, -75.0f, 19.35f}, -4649.5 * 24.0 + 19.35,
     8.0 + 34.0 / 60.0 + 57.0896 / 3600.0 - 5.0},
    // 10 Sep 2009 at 04:00 UT, 75 deg west: 22h17m17.7s by Meeus eq. 12.4.
    {"zone_west_of_greenwich", 2009, 9, 10, {40.0f, -75.0f, 4.0f}, 3539.5 * 24.0 + 4.0,
     22.0 + 17.0 / 60.0 + 17.7 / 3600.0},
};

void PrintTo(const SiderealCase& c, std::ostream* os) { *os << c.name; }

class JulianTimeTest : public ::testing::TestWithParam<SiderealCase> {};

TEST_P(JulianTimeTest, GivesDaysAndSiderealTimeAtLocalMidnight) {
    const SiderealCase& c = GetParam();
    const JulianTime jt = Get_julian_time(c.year, c.month, c.day, c.place);
    EXPECT_NEAR(jt.d * 24.0, c.hours_from_j2000, 0.01);
    EXPECT_NEAR(Angle_diff(jt.t0, c.sidereal_hours * Pi / 12.0), 0.0, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(Dates, JulianTimeTest, ::testing::ValuesIn(Sidereal_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JulianTime, DayCountAgreesWithCalendarOverTwoCenturies) {
    // Every date from 1900 to 2099 at Greenwich, and in a zone east of it
    // (where the day before is taken), against the Julian day number of
    // the phase code, which uses an independent formula.
    const SkyPlace greenwich{0.0f, 0.0f, 0.0f};
    const SkyPlace east{0.0f, 0.0f, 13.0f};
    const int days_in_month[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int year = 1900; year < 2100; ++year) {
        const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
        for (int month = 1; month <= 12; ++month) {
            const int last = days_in_month[month - 1] + (month == 2 && leap ? 1 : 0);
            for (int day = 1; day <= last; ++day) {
                const long jdn = jdate(Date(year, month, day));
                const float d = Get_julian_time(year, month, day, greenwich).d;
                ASSERT_EQ(d + 2451545.5, static_cast<double>(jdn))
                    << year << "-" << month << "-" << day;
                const float d_east = Get_julian_time(year, month, day, east).d;
                ASSERT_NEAR(d_east + 2451545.5, jdn - 1 + 13.0 / 24.0, 0.01)
                    << year << "-" << month << "-" << day;
            }
        }
    }
}

struct ClockCase {
    int hour, minute;
    const char* twelve_hour;
    const char* twenty_four_hour;
};

const ClockCase Clock_cases[] = {
    {0, 5, "12:05 AM", "0:05"},
    {6, 38, "6:38 AM", "6:38"},
    {11, 59, "11:59 AM", "11:59"},
    {12, 0, "12:00 PM", "12:00"},
    {13, 7, "1:07 PM", "13:07"},
    {23, 59, "11:59 PM", "23:59"},
    // An event rounded up to the midnight that ends the day.
    {24, 0, "12:00 AM", "24:00"},
};

TEST(EventTimeText, FormatsBothClockStyles) {
    for (const ClockCase& c : Clock_cases) {
        const EventClock clock{c.hour, c.minute};
        EXPECT_EQ(Event_time_text(clock, 0).str(), c.twelve_hour) << c.hour;
        EXPECT_EQ(Event_time_text(clock, 1).str(), c.twenty_four_hour) << c.hour;
    }
}

struct CrossingCase {
    const char* name;
    float alt0, alt1, alt2;
    float fraction;
};

// Altitudes at the start, middle and end of an hour.
const CrossingCase Crossing_cases[] = {
    // A straight line: the parabola's leading coefficient is zero.
    {"straight_line", -1.0f, 0.0f, 1.0f, 0.5f},
    // (x - 0.8)(3 - x): the first root formula gives 0.8.
    {"first_root", -2.4f, -0.75f, 0.4f, 0.8f},
    // (x - 0.8)(x - 3): the first root is 3, outside the hour.
    {"second_root", 2.4f, 0.75f, -0.4f, 0.8f},
    // (x - 0.25)(x + 1)
    {"early_in_hour", -0.25f, 0.375f, 1.5f, 0.25f},
};

TEST(CrossingFraction, FindsTheRootInsideTheHour) {
    for (const CrossingCase& c : Crossing_cases)
        EXPECT_NEAR(Crossing_fraction(c.alt0, c.alt1, c.alt2), c.fraction, 1e-5) << c.name;
}

// A star on the celestial equator seen from the equator, with the rising
// circle at the true horizon: it sets when its hour angle reaches 90 degrees.
struct StarDay {
    HourlyPath path{};  // right ascension and declination 0 all day
    float t0 = 0.0f;    // sidereal time at local midnight
};

StarDay Equator_star_setting_at(double hours) {
    StarDay star;
    star.t0 = Pi / 2.0 - 1.0027379 * Pi / 12.0 * hours;
    return star;
}

TEST(HorizonSearch, SetInTheLastHalfMinuteReadsMidnightThatEndsTheDay) {
    const StarDay star = Equator_star_setting_at(23.0 + 59.75 / 60.0);
    const HorizonEvents events = Find_horizon_crossings(star.path, star.t0, 0.0f, 0.0f);
    ASSERT_TRUE(events.set_found);
    EXPECT_EQ(events.set.hour, 24);
    EXPECT_EQ(events.set.minute, 0);
    EXPECT_EQ(Rise_set_texts(events, 0).set.str(), "12:00 AM");
    EXPECT_EQ(Rise_set_texts(events, 1).set.str(), "24:00");
    // The star rose almost twelve hours earlier.
    ASSERT_TRUE(events.rise_found);
    EXPECT_EQ(events.rise.hour, 12);
}

TEST(HorizonSearch, KeepsTheLaterOfTwoSetsInOneDay) {
    // A sidereal day is 3 min 56 s shorter than the solar day, so a star
    // that sets in the first minutes of the day sets again before its end.
    const StarDay star = Equator_star_setting_at(1.0 / 60.0);
    const HorizonEvents events = Find_horizon_crossings(star.path, star.t0, 0.0f, 0.0f);
    ASSERT_TRUE(events.set_found);
    EXPECT_EQ(events.set.hour, 23);
    EXPECT_EQ(events.set.minute, 57);
}

}  // namespace
