// Feeds that are broken, hostile or huge: the parser takes them all, within
// its records, and keeps what the broken feed does not reach.
#include <gmock/gmock.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "metar_test_support.h"

namespace {

// Looks at both the received and the shown form of the readings, because a number can be finite as
// received and overflow when converted. One NaN or infinity fails the record.
bool All_finite(const StationData& r) {
    for (float f : {r.lon, r.lat, r.distance, r.distance_mi, r.temp, r.temp_f, r.dewpoint,
                    r.dewpoint_f, r.humidity, r.humidity_pct, r.wind_dir, r.wind, r.wind_mph, r.gust,
                    r.gust_mph, r.baro, r.baro_in, r.rain_rate, r.rain_rate_in, r.tz_hours,
                    r.age_hours})
        if (!std::isfinite(f)) return false;
    return true;
}

std::string Random_bytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    // Draws int and casts, since the standard does not allow char as the type of this
    // distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(byte(gen));
    return s;
}

TEST_F(Metar_test, GarbageWithoutHeaderKeepsTheRecords) {
    // Values planted beforehand show that a feed without a header leaves place and table alone.
    // The result is 0, and the table is not redrawn.
    Shown_location.City = "Phoenix";
    Shown_location.Lat = 33.43f;
    Conditions.MesoData[1].id = "KPHX";
    // Ten megabytes of random bytes: no key can stand at a line start by chance
    // often enough to matter, and none of them is "RADREGION:".
    std::string garbage = Random_bytes(10 << 20, 7);
    EXPECT_EQ(Parse(garbage), 0);
    EXPECT_EQ(Shown_location.City, "Phoenix");
    EXPECT_FLOAT_EQ(Shown_location.Lat, 33.43f);
    EXPECT_EQ(Conditions.MesoData[1].id, "KPHX");
    EXPECT_FALSE(actions.Called("Update_meso_table"));
}

TEST_F(Metar_test, GarbageInsideTheConditionsStaysInItsFields) {
    std::string feed = Conditions_start;
    std::mt19937 gen(11);
    const char* keys[] = {"StationID:", "Station:", "City:", "TempF:", "Lat:", "Lon:", "Time:",
                          "WindGustMPH:", "WindMPH:", "PressureIn:", "TZOFFSET:", "DayFull:",
                          "High:", "Icon:", "MonthToDatePrecip:", "FORECAST:", "METAR:"};
    // About one line in 17 starts a station, well over a thousand in all, which presses on the row
    // limit. The random tail has 0 to 299 bytes and may hold newlines or NULs, so a line can break
    // anywhere.
    for (int i = 0; i < 20000; ++i) {
        feed += keys[gen() % std::size(keys)];
        feed += Random_bytes(gen() % 300, static_cast<unsigned>(i));
        feed += '\n';
    }
    Parse(feed);
    // Checked before the loop, which uses the count as an index bound.
    EXPECT_LE(Conditions.No_rows, Max_rows);
    for (int i = 1; i <= Conditions.No_rows; ++i) EXPECT_TRUE(All_finite(Conditions.MesoData[i])) << i;
    EXPECT_TRUE(std::isfinite(Shown_location.Lat) && std::isfinite(Shown_location.Lon));
}

struct Hostile_case {
    const char* name;
    std::string body;
};

class Hostile_lines : public Metar_test, public ::testing::WithParamInterface<Hostile_case> {};

TEST_P(Hostile_lines, GiveFiniteReadings) {
    // A proper station with coordinates comes first, so exactly one row exists and the hostile
    // lines, a second Lat or Lon included, fall into it.
    Parse_conditions("StationID:KAZ1\nLat:33\nLon:-112\n" + GetParam().body);
    ASSERT_EQ(Conditions.No_rows, 1);
    EXPECT_TRUE(All_finite(Conditions.MesoData[1]));
}

// 1e308 fits a double but not a float, whose limit is about 3.4e38. 3e38 mph and 3.3e38 inches
// fit, yet pass that limit once multiplied by 1.609 for km/h or 25.4 for mm. The names become
// parts of test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Metar, Hostile_lines,
    ::testing::Values(
        Hostile_case{"huge_exponents", "TempF:1e308\nWindMPH:3e38\nWindGustMPH:-1e300\nLat:1e39\n"},
        Hostile_case{"nan_text", "TempF:nan(0x7ff)\nHumidity:-nan\nLon:NAN\nTZOFFSET:nan\n"},
        Hostile_case{"keys_without_values", "TempF:\nLat:\nTime:\nTZOFFSET:\nWindDir:\nCity:\n"},
        Hostile_case{"extreme_times", "Time:-9223372036854775808\nDate:99999999999999999999999\n"},
        Hostile_case{"rain_rate_overflowing_in_mm", "PrecipRate:3.3e38\n"}),
    [](const ::testing::TestParamInfo<Hostile_case>& info) { return info.param.name; });

TEST_F(Metar_test, ThousandStationBlocksFillTwoHundredRows) {
    std::string body;
    for (int i = 1; i <= 1000; ++i)
        body += "StationID:P" + std::to_string(i) + "\nCity:Town\nTempF:" + std::to_string(i) + "\n";
    EXPECT_EQ(Parse_conditions(body), 1);
    EXPECT_EQ(Conditions.No_rows, Max_rows);
    // P200 in the last row shows that the first 200 stations are kept and later ones dropped, not
    // written over earlier rows.
    EXPECT_EQ(Conditions.MesoData[Max_rows].id, "P200");
}

TEST_F(Metar_test, NulBytesEndLinesOnly) {
    // The literals are split after \0 because "\070" would be read as one octal escape, the
    // character 8.
    static const char bytes[] =
        "City:Phoenix\nRADREGION:sw\nMETAR:\nStationID:A\0B\nTempF:\0" "70\nHumidity:4\0" "5\n";
    // The length is passed because the bytes hold NULs; the 1 taken off is the literal's own
    // closing NUL.
    const std::string feed(bytes, sizeof bytes - 1);
    EXPECT_EQ(Parse(feed), 1);
    EXPECT_EQ(Conditions.MesoData[1].id, "A");
    // Nothing stands between the key and the NUL, so the 70 behind it is lost and the reading is
    // 0. Humidity keeps the 4 in front of its NUL.
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].temp_f, 0.0f);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].humidity_pct, 4.0f);
}

TEST_F(Metar_test, SameResultUnderACommaDecimalLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 not installed";
    Units.Conversions[Unit_barometer] = 0;
    Parse(Read_fixture("feeds/home_feed.txt"));
    // Set back before the checks, so that later tests do not run with a decimal comma. A parser
    // that followed the locale would stop at the point and read 33.43 as 33.
    std::setlocale(LC_ALL, "C");
    EXPECT_FLOAT_EQ(Shown_location.Lat, 33.43f);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].baro_in, 30.02f);
    EXPECT_EQ(Conditions.ClimateData.month_precip, "0.52");
    EXPECT_EQ(actions.almanac.year_precip, "1.35");
}

// Feeds kept in fixtures/fuzz (cut short, keys at piece boundaries, NUL bytes,
// numbers out of range, empty sections; inputs the fuzz target finds go there
// too) get the fuzz target's checks: records in bounds and finite, and the
// same table from a second parse.
TEST_F(Metar_test, KeptFuzzInputsParse) {
    const std::filesystem::path dir = Fixture_path("fuzz");
    // Stops here if the folder is missing, as the iterator below would throw.
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;  // other parsers' kept inputs
        ++inputs;
        const std::string name = entry.path().filename().string();
        Reset_records();
        const int result = Process_metar_file(entry.path().c_str(), Test_now, actions);
        EXPECT_GE(result, -1) << name;
        EXPECT_LE(result, 1) << name;
        // Fatal checks, because the count bounds the indexes used below.
        ASSERT_GE(Conditions.No_rows, 0) << name;
        ASSERT_LE(Conditions.No_rows, Max_rows) << name;
        EXPECT_TRUE(std::isfinite(Shown_location.Lat) && std::isfinite(Shown_location.Lon)) << name;
        std::vector<std::string> ids;
        for (int i = 1; i <= Conditions.No_rows; ++i) {
            EXPECT_TRUE(All_finite(Conditions.MesoData[i])) << name << " row " << i;
            ids.push_back(Conditions.MesoData[i].id.str());
        }
        // The records are not reset before this second parse, so rows or counts left by the first
        // would show up as a different table.
        EXPECT_EQ(Process_metar_file(entry.path().c_str(), Test_now, actions), result) << name;
        std::vector<std::string> again;
        for (int i = 1; i <= Conditions.No_rows; ++i) again.push_back(Conditions.MesoData[i].id.str());
        EXPECT_EQ(again, ids) << name;
    }
    // Keeps the test from passing on an empty folder, where the loop would check nothing.
    EXPECT_GE(inputs, 5);
}

}  // namespace
