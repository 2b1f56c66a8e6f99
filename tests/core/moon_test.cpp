#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

#include "calc/moon.h"
#include "calc/moon_phase.h"
#include "calc/sun_moon_readouts.h"

namespace {

constexpr double Pi = 3.141592653589793;

std::tm Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

// Seconds since 1970-01-01 00:00 UTC, worked out without the process's
// time zone.
std::time_t Unix_time(int year, int month, int day, int hour, int minute = 0) {
    const long days = jdate(Utc(year, month, day)) - 2440588L;
    return static_cast<std::time_t>(days * 86400L + hour * 3600L + minute * 60L);
}

const SkyPlace Philadelphia{40.0f, -75.0f, 4.0f};  // 40N 75W, EDT

struct MoonDay {
    const char* name;
    SkyPlace place;
    int year, month, day;
    int time_format;
    const char* moonrise;
    const char* moonset;
};

// The moon rises about 50 minutes later each day: near last quarter one
// local day has no moonrise, near first quarter one has no moonset.
const MoonDay Moon_days[] = {
    {"rise_and_set", Philadelphia, 2009, 9, 10, 1, "22:19", "12:59"},
    {"rise_and_set_12h", Philadelphia, 2009, 9, 10, 0, "10:19 PM", "12:59 PM"},
    {"no_moonrise", Philadelphia, 2009, 9, 12, 1, "None", "15:05"},
    {"rise_just_after_midnight", Philadelphia, 2009, 9, 13, 1, "0:18", "15:56"},
    {"rise_just_after_midnight_12h", Philadelphia, 2009, 9, 13, 0, "12:18 AM", "3:56 PM"},
    {"no_moonset", Philadelphia, 2009, 9, 26, 1, "14:53", "None"},
    // The moon's right ascension passes 0h during the day (an accurate
    // ephemeris gives 19:35:50 and 07:27:58).
    {"right_ascension_passes_zero", Philadelphia, 2009, 9, 5, 1, "19:36", "7:28"},
    {"up_all_day_far_north", {70.0f, 20.0f, 22.0f}, 2009, 6, 21, 1, "None", "None"},
};

void PrintTo(const MoonDay& c, std::ostream* os) { *os << c.name; }

class MoonriseMoonset : public ::testing::TestWithParam<MoonDay> {};

TEST_P(MoonriseMoonset, GivesLocalClockTexts) {
    const MoonDay& c = GetParam();
    const RiseSetTexts texts = Calc_moonrise_moonset(c.year, c.month, c.day, c.place, c.time_format);
    EXPECT_EQ(texts.rise.str(), c.moonrise);
    EXPECT_EQ(texts.set.str(), c.moonset);
}

INSTANTIATE_TEST_SUITE_P(Days, MoonriseMoonset, ::testing::ValuesIn(Moon_days),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoonPosition, MatchesPublishedEphemeris) {
    // Meeus, Astronomical Algorithms, example 47.a: 1992 April 12.0 TD,
    // RA 134.688470 deg, declination 13.768368 deg, distance 368409.7 km
    // (57.761 Earth radii of 6378.14 km). The short series is good to a
    // few arc minutes.
    const MoonPosition pos = Get_moon_position(2448724.5 - 2451545.0);
    double ra_error = std::fmod(pos.ra - 134.688470 * Pi / 180.0, 2.0 * Pi);
    if (ra_error > Pi) ra_error -= 2.0 * Pi;
    if (ra_error < -Pi) ra_error += 2.0 * Pi;
    EXPECT_NEAR(ra_error, 0.0, 0.1 * Pi / 180.0);
    EXPECT_NEAR(pos.dec, 13.768368 * Pi / 180.0, 0.2 * Pi / 180.0);
    EXPECT_NEAR(pos.distance, 57.761, 0.05);
}

struct JulianCase {
    std::tm utc;
    long day_number;
    double julian_date;
};

const JulianCase Julian_cases[] = {
    {Utc(2009, 9, 10), 2455085, 2455084.5},
    {Utc(2000, 1, 1, 12), 2451545, 2451545.0},
    {Utc(1970, 1, 1), 2440588, 2440587.5},
    {Utc(2000, 2, 29, 6), 2451604, 2451603.75},
    {Utc(2000, 3, 1), 2451605, 2451604.5},
    {Utc(1900, 3, 1), 2415080, 2415079.5},  // 1900 is no leap year
    {Utc(2009, 12, 31, 23, 59, 59), 2455197, 2455197.5 - 1.0 / 86400.0},
};

TEST(JulianDate, CountsDaysAndFractionsOfTheUtcDay) {
    for (const JulianCase& c : Julian_cases) {
        EXPECT_EQ(jdate(c.utc), c.day_number) << c.day_number;
        EXPECT_NEAR(jtime(c.utc), c.julian_date, 1e-7) << c.day_number;
    }
}

TEST(Kepler, SolvesKeplersEquation) {
    // Meeus, Astronomical Algorithms, example 30.a: e = 0.1, M = 5 deg gives
    // E = 5.554589 deg.
    EXPECT_NEAR(kepler(5.0, 0.1) * 180.0 / Pi, 5.554589, 1e-5);
    EXPECT_NEAR(kepler(180.0, 0.5), Pi, 1e-9);
    for (double m : {0.0, 37.0, 123.4, 270.0, 359.0}) {
        const double e = kepler(m, 0.016718);
        EXPECT_NEAR(e - 0.016718 * std::sin(e), m * Pi / 180.0, 1e-6) << m;
    }
}

struct PhaseCase {
    const char* name;
    std::tm utc;
    double illuminated;
    double age;
    int moon_age;
    const char* illumination;
};

// September 2009: full moon on the 4th at 16:03 UTC, new moon on the 18th
// at 18:44 UTC.
const PhaseCase Phase_cases[] = {
    {"waning_gibbous", Utc(2009, 9, 10), 0.7243, 19.96, 20, "72%"},
    {"full", Utc(2009, 9, 4, 16), 1.0000, 14.77, 15, "100%"},
    {"new", Utc(2009, 9, 18, 18), 0.0000, 29.51, 30, "0%"},
};

TEST(MoonPhase, GivesIlluminationAndAge) {
    for (const PhaseCase& c : Phase_cases) {
        const MoonPhase p = phase(jtime(c.utc));
        EXPECT_NEAR(p.illuminated, c.illuminated, 0.00005) << c.name;
        EXPECT_NEAR(p.age, c.age, 0.005) << c.name;
    }
}

// Sets TZ for the life of the object and puts the former value back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(SunMoonReadouts, GiveEveryTextThePanelShows) {
    const SunMoonReadouts r =
        Calc_sun_moon(9, 10, 2009, Philadelphia, 0, Unix_time(2009, 9, 10, 0));
    EXPECT_EQ(r.sunrise.str(), "6:38 AM");
    EXPECT_EQ(r.sunset.str(), "7:19 PM");
    EXPECT_EQ(r.moonrise.str(), "10:19 PM");
    EXPECT_EQ(r.moonset.str(), "12:59 PM");
    EXPECT_EQ(r.moon_age, 20);
    EXPECT_EQ(r.illumination.str(), "72%");
}

TEST(SunMoonReadouts, PhaseFollowsTheUtcInstantWhateverTheLocalZone) {
    // The phase is taken at `now` in UTC: a process running in a zone far
    // from Greenwich must show the same age and illumination.
    const ZoneScope zone("Pacific/Kiritimati");
    for (const PhaseCase& c : Phase_cases) {
        const std::time_t now = Unix_time(c.utc.tm_year + 1900, c.utc.tm_mon + 1, c.utc.tm_mday,
                                          c.utc.tm_hour);
        const SunMoonReadouts r = Calc_sun_moon(9, 10, 2009, Philadelphia, 1, now);
        EXPECT_EQ(r.moon_age, c.moon_age) << c.name;
        EXPECT_EQ(r.illumination.str(), c.illumination) << c.name;
    }
}

TEST(SunMoonReadouts, DayWithoutSunriseOrSunsetShowsNone) {
    const SunMoonReadouts r =
        Calc_sun_moon(6, 21, 2009, SkyPlace{70.0f, 20.0f, 22.0f}, 1, Unix_time(2009, 6, 21, 12));
    EXPECT_EQ(r.sunrise.str(), "None");
    EXPECT_EQ(r.sunset.str(), "None");
    EXPECT_EQ(r.moonrise.str(), "None");
    EXPECT_EQ(r.moonset.str(), "None");
}

}  // namespace
