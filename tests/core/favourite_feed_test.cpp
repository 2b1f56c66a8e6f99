// A favourite's feed file read into its record, and the summary line shown
// for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "calc/units.h"
#include "feed/feed_lines.h"
#include "store/favourite_feed.h"

namespace {

constexpr const char* Pws_address = "http://f/auto/tessaly/85377?PWS=1&PWSSTATION=KAZCOPPE3";
constexpr const char* Airport_address = "http://f/auto/tessaly/85377?METAR=1&STATION=KSQW";
constexpr const char* Abroad_airport = "http://f/auto/tessaly/global/stations/03657.html?METAR=1";

class Favourite_feed : public ::testing::Test {
protected:
    void SetUp() override {
        std::copy(std::begin(Units.Conversions), std::end(Units.Conversions), saved_);
        std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
    }
    void TearDown() override { std::copy(std::begin(saved_), std::end(saved_), Units.Conversions); }

    StationData Read(const std::string& text, const char* address, StationData r = {}) {
        Feed_text_lines lines(text);
        Read_favourite_feed(lines, address, r);
        return r;
    }

private:
    int saved_[Conversions_size] = {};
};

const char* Two_airports =
    "Station:KCMZ\nTempF:101\nHumidity:9\nWindDir:SW\nWindMPH:12\n"
    "Station:KSQW\nTempF:99.5\nHumidity:12\nWindDir:NNE\nWindMPH:7\nWindGustMPH:3\n"
    "PressureIn:29.80\nPrecipRate:0.00\n";

TEST_F(Favourite_feed, AnAirportTakesOnlyItsOwnBlock) {
    const StationData r = Read(Two_airports, Airport_address);
    EXPECT_EQ(r.id, "KSQW");
    EXPECT_FLOAT_EQ(r.temp_f, 99.5f);
    EXPECT_FLOAT_EQ(r.humidity, 12.0f);
    EXPECT_EQ(r.wind_dir_name, "NNE");
    EXPECT_FLOAT_EQ(r.wind_dir, 0.5f);
    EXPECT_FLOAT_EQ(r.gust, 7.0f) << "a gust below the wind is raised to it";
    EXPECT_FLOAT_EQ(r.gust_mph, 3.0f);
    EXPECT_FLOAT_EQ(r.baro_in, 29.80f);
}

// The fuzz target's kept input: its first byte (units), the address, a line
// end, then the feed.
struct Kept_input {
    std::string address, feed;
};

Kept_input Read_kept_input(const char* name) {
    std::ifstream in(std::string(NIMBREL_FIXTURES) + "/core/fixtures/fuzz/favourite/" + name,
                     std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t end = bytes.find('\n');
    EXPECT_NE(end, std::string::npos) << name;
    if (end == std::string::npos) return {};
    return {bytes.substr(1, end - 1), bytes.substr(end + 1)};
}

TEST_F(Favourite_feed, AnAirportMatchesItsWholeId) {
    // "KSQ" is part of "KSQW" but another airport.
    StationData r = Read("Station:KSQ\nTempF:50\n", Airport_address);
    EXPECT_EQ(r.id, "KSQ");
    EXPECT_FLOAT_EQ(r.temp_f, 0.0f);

    // An id longer than the record keeps: its first 19 bytes are the
    // favourite's, but the station is another.
    const Kept_input kept = Read_kept_input("id_longer_than_its_field.txt");
    r = Read(kept.feed, kept.address.c_str());
    EXPECT_FLOAT_EQ(r.temp_f, 0.0f);
    EXPECT_FLOAT_EQ(r.humidity, 0.0f);
    EXPECT_TRUE(Favourite_without_data(r));
}

TEST_F(Favourite_feed, AStationFileOrAnAirportAbroadTakesEveryBlockSoTheLastWins) {
    const char* blocks =
        "StationID:KAZCOPPE3\nTempF:88\nHumidity:20\nWindDir:W\nWind:4\n"
        "StationID:KAZOTHER\nTempF:77\n";
    for (const char* address : {Pws_address, Abroad_airport}) {
        const StationData r = Read(blocks, address);
        EXPECT_EQ(r.id, "KAZOTHER") << address;
        EXPECT_FLOAT_EQ(r.temp_f, 77.0f) << address;
        EXPECT_FLOAT_EQ(r.humidity, 20.0f) << "kept from the block before";
        EXPECT_FLOAT_EQ(r.wind_dir, 6.0f) << "\"W\" is a compass point here";
    }
}

TEST_F(Favourite_feed, NotAvailableIsMissingAndRaisesNoGust) {
    const StationData r = Read(
        "StationID:KAZCOPPE3\nTempF: N/A\nDewpointF:NA\nHumidity:N/A\nWindMPH:N/A\n"
        "WindGustMPH:5\nPressureIn:NA\nPrecipRate:N/A\nWindDir:N/A\n",
        Pws_address);
    for (float v : {r.temp_f, r.temp, r.dewpoint, r.humidity, r.humidity_pct, r.wind, r.wind_mph,
                    r.baro, r.baro_in, r.rain_rate, r.rain_rate_in})
        EXPECT_EQ(v, Missing_value);
    EXPECT_FLOAT_EQ(r.gust, 5.0f);
    EXPECT_EQ(r.wind_dir_name, "N/A");
}

TEST_F(Favourite_feed, ReadingsAreConvertedToTheUsersUnits) {
    Units.Conversions[Unit_temperature] = 1;
    Units.Conversions[Unit_barometer] = 2;
    const StationData r = Read("StationID:X\nTempF:212\nPressureIn:29.92\n", Pws_address);
    EXPECT_FLOAT_EQ(r.temp, 100.0f);
    EXPECT_FLOAT_EQ(r.temp_f, 212.0f);
    EXPECT_NEAR(r.baro, 1013.2f, 0.1f);
}

// A favourite's readings are read as the home feed's station rows are: the
// same keys ("WindGust:", "Pressure:") and the same pressure range, 26 to 34
// inches with both bounds out.
TEST_F(Favourite_feed, ReadingsFollowTheHomeFeedsRules) {
    struct Case {
        const char* lines;
        float baro_in;
    } cases[] = {
        {"PressureIn:29.92\n", 29.92f},  {"Pressure:30.10\n", 30.10f},
        {"PressureIn:26\n", Missing_value}, {"PressureIn:34\n", Missing_value},
        {"PressureIn:1013\n", Missing_value}, {"PressureIn:0\n", Missing_value},
    };
    for (const Case& c : cases) {
        const StationData r = Read(std::string("StationID:X\n") + c.lines, Pws_address);
        EXPECT_FLOAT_EQ(r.baro_in, c.baro_in) << c.lines;
        EXPECT_EQ(r.baro == Missing_value, c.baro_in == Missing_value) << c.lines;
    }
    const StationData r = Read("StationID:X\nWindMPH:4\nWindGust:11\n", Pws_address);
    EXPECT_FLOAT_EQ(r.gust_mph, 11.0f);
    EXPECT_FLOAT_EQ(r.gust, 11.0f);
}

TEST_F(Favourite_feed, BadFilesNeverBreakTheRecord) {
    StationData before;
    before.temp_f = before.temp = 70.0f;
    before.rain_rate = 0.5f;
    std::string binary(5000, '\0');
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37);
    const std::string long_line = "StationID:" + std::string(1000, 'Z') + "\nTempF:1e999\n";
    for (const std::string& text :
         {std::string(), std::string("StationID:KAZ"), binary, long_line}) {
        const StationData r = Read(text, Pws_address, before);
        EXPECT_EQ(r.rain_rate, 0.0f) << "the rain rate starts at 0 each time";
        EXPECT_LT(r.id.size(), r.id.capacity);
    }
    EXPECT_EQ(Read(long_line, Pws_address, before).temp_f, Missing_value) << "not finite";
    EXPECT_FLOAT_EQ(Read("", Pws_address, before).temp_f, 70.0f) << "an empty file changes nothing";
}

TEST_F(Favourite_feed, SummaryShowsEachReadingOrDashes) {
    StationData r;
    r.temp_f = r.temp = 72.4f;
    r.humidity = 45.0f;
    r.wind_dir_name = "NNW";
    r.wind = 5.0f;
    Favourite_summary s = Summary_for(r);
    EXPECT_EQ(s.text, "72\xB0 45% NNW@5");
    EXPECT_NE(s.colour, Favourite_grey);

    r.rain_rate = 0.12f;
    Units.Conversions[Unit_rain_rate] = 0;
    EXPECT_EQ(Summary_for(r).text, "72\xB0 45% NNW@5 0.12");

    r.temp_f = r.temp = Missing_value;
    r.humidity = Missing_value;
    r.wind = Missing_value;
    r.rain_rate = Missing_value;
    s = Summary_for(r);
    EXPECT_EQ(s.text, "--- --- NNW@---") << "TempF: N/A shows dashes";
    EXPECT_EQ(s.colour, Favourite_grey) << "no temperature, no colour";
}

TEST_F(Favourite_feed, ZeroDegreesAndZeroHumidityIsNoData) {
    StationData r;
    r.wind_dir_name = "N";
    r.wind = 3.0f;
    const Favourite_summary s = Summary_for(r);
    EXPECT_EQ(s.text, "---");
    EXPECT_EQ(s.colour, Favourite_grey);
}

TEST_F(Favourite_feed, SummaryColourFollowsTheTemperatureScale) {
    StationData cold, hot;
    cold.temp_f = cold.temp = -20.0f;
    cold.humidity = 50.0f;
    hot.temp_f = hot.temp = 110.0f;
    hot.humidity = 50.0f;
    EXPECT_NE(Summary_for(cold).colour, Summary_for(hot).colour);
}

}  // namespace
