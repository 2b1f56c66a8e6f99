// The station blocks of the home feed: one MesoData row per block. Every field
// of the rows of whole feeds is checked by the golden files
// (metar_golden_test.cpp).
#include <gmock/gmock.h>

#include <iterator>

#include "feed/parameters.h"
#include "feed/feed_lines.h"
#include "feed/station_order.h"
#include "metar_test_support.h"
#include "store/favourite_feed.h"

namespace {

// Parses station blocks and inspects the rows they leave in Conditions.MesoData, where stations
// start at row 1 and No_rows tells how many count. Most readings are held twice, as received
// (temp_f, wind_mph, baro_in) and in the user's unit (temp, wind, baro), and this helper wants
// both to be missing together. Units and Shown_location must be set before the parse, which
// converts values and works out distances from them. Many tests fill rows with old values first,
// so that anything left over from an earlier feed shows up.
bool Missing(float received, float shown) {
    return received == Missing_value && shown == Missing_value;
}

TEST_F(Metar_test, AnotherParseOfTheSameFeedGivesTheSameTable) {
    const std::string feed = Read_fixture("feeds/home_feed.txt");
    Parse(feed);
    // Copies, not references, because the next parse writes into the same rows.
    StationData first[3] = {Conditions.MesoData[0], Conditions.MesoData[1], Conditions.MesoData[2]};
    // A different feed fills the rows with other stations in between.
    Parse_conditions("City:Nowhere\nStation:KAAA\nTempF:1\nStation:KBBB\nTempF:2\nStation:KCCC\n");
    Parse(feed);
    ASSERT_EQ(Conditions.No_rows, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Conditions.MesoData[i].id, first[i].id.view()) << i;
        EXPECT_EQ(Conditions.MesoData[i].city, first[i].city.view()) << i;
        // Exact equality is meant: the same text must give the same float, and a missing reading
        // equals itself.
        EXPECT_EQ(Conditions.MesoData[i].temp_f, first[i].temp_f) << i;
        EXPECT_EQ(Conditions.MesoData[i].gust, first[i].gust) << i;
    }
}

TEST_F(Metar_test, BlockWithoutAKeyShowsThatReadingAsMissing) {
    Parse(Read_fixture("feeds/home_feed.txt"));
    // Makes sure row 2 really held a neighborhood; otherwise finding it empty later would prove
    // nothing.
    ASSERT_EQ(Conditions.MesoData[2].neighborhood, "Arcadia Lite");
    Parse_conditions("Station:KDVT\nTempF:50\nStationID:KAZNEW1\nHumidity:40\n");
    ASSERT_EQ(Conditions.No_rows, 2);
    const StationData& a = Conditions.MesoData[1];
    const StationData& p = Conditions.MesoData[2];
    EXPECT_FLOAT_EQ(a.temp_f, 50.0f);
    // An airport row ("Station:") without a rain key has 0 rain, while a personal station's row
    // ("StationID:") shows it as missing, as the last line of this test expects.
    EXPECT_FLOAT_EQ(a.rain_rate_in, 0.0f);
    EXPECT_FLOAT_EQ(p.humidity_pct, 40.0f);
    // These fields are in neither block. Temperature, humidity and rain are compared outside the
    // loop because they differ between the two rows.
    for (const StationData* r : {&a, &p}) {
        EXPECT_TRUE(r->city.empty());
        EXPECT_TRUE(r->wind_dir_name.empty());
        EXPECT_TRUE(r->date_text.empty());
        EXPECT_EQ(r->wind_dir, Missing_value);
        EXPECT_EQ(r->tz_hours, Missing_value);
        EXPECT_EQ(r->obs_time, No_obs_time);
        EXPECT_TRUE(Missing(r->dewpoint_f, r->dewpoint));
        EXPECT_TRUE(Missing(r->wind_mph, r->wind));
        EXPECT_TRUE(Missing(r->baro_in, r->baro));
        EXPECT_TRUE(Missing(r->distance_mi, r->distance));
    }
    EXPECT_TRUE(Missing(a.humidity_pct, a.humidity));
    EXPECT_TRUE(p.neighborhood.empty());
    EXPECT_TRUE(p.url.empty());
    EXPECT_TRUE(Missing(p.temp_f, p.temp));
    EXPECT_TRUE(Missing(p.rain_rate_in, p.rain_rate));
}

// A feed body with the number of rows it must leave and the ids then held by rows 1 and 2, whether
// or not both rows are in use.
struct Row_start_case {
    const char* body;
    int rows;
    const char* id1;
    const char* id2;
};

class Row_starts : public Metar_test, public ::testing::WithParamInterface<Row_start_case> {};

TEST_P(Row_starts, OpenRowsAsTheBlocksSay) {
    const Row_start_case& c = GetParam();
    // Old ids tell a written row from an untouched one: "OLD2" stays in row 2 when the body fills
    // only one row.
    Conditions.MesoData[1].id = "OLD1";
    Conditions.MesoData[2].id = "OLD2";
    Parse_conditions(c.body);
    EXPECT_EQ(Conditions.No_rows, c.rows);
    EXPECT_EQ(Conditions.MesoData[1].id, c.id1);
    EXPECT_EQ(Conditions.MesoData[2].id, c.id2);
    EXPECT_EQ(Conditions.MesoData[0].id, "");
}

// In the long case KAZ1 takes row 1, the empty id opens row 2 and is dropped at "City:X", KFFZ
// then takes row 2 and KAZ3 row 3. Without a "City:" line the empty id is never dropped, so
// "StationID:" followed by KAZ2 gives two rows. The cut id keeps its first 19 characters.
INSTANTIATE_TEST_SUITE_P(
    Metar, Row_starts,
    ::testing::Values(
        // An airport without a name is "----" and stays.
        Row_start_case{"Station:\nCity:Somewhere\nStation:KSDL\n", 2, "----", "KSDL"},
        Row_start_case{"  Station:KSDL  \r\n", 1, "KSDL", "OLD2"},
        // A personal station without an id is dropped once its "City:" is read.
        Row_start_case{"StationID:\nCity:Somewhere\nStationID:KAZ2\n", 1, "KAZ2", "OLD2"},
        Row_start_case{"StationID:\nStationID:KAZ2\n", 2, "", "KAZ2"},
        Row_start_case{"StationID:KAZ1\nCity:Tempe\nStationID:\nCity:X\nStation:KFFZ\nCity:Mesa\n"
                       "StationID:KAZ3\n",
                       3, "KAZ1", "KFFZ"},
        // Only the dropped block gives way: a later block without "City:" keeps its row.
        Row_start_case{"StationID:\nCity:X\nStationID:KAZ1\nStationID:KAZ2\n", 2, "KAZ1", "KAZ2"},
        // A "City:" before the first block changes nothing.
        Row_start_case{"City:Somewhere\nStationID:KAZ1\nStationID:KAZ2\n", 2, "KAZ1", "KAZ2"},
        // An id longer than the field is cut to fit.
        Row_start_case{"StationID:KAZPHOENIXNORTHWEST1234567\n", 1, "KAZPHOENIXNORTHWEST", "OLD2"}));

TEST_F(Metar_test, AirportRowStartsOnlyAfterMetar) {
    // "Station:KPHX" before "METAR:" opens no row, but "StationID:" does so anywhere after the
    // header, so KAZ1 is row 1 and KDVT row 2.
    Parse("City:Phoenix\nRADREGION:sw\nStation:KPHX\nStationID:KAZ1\nMETAR:\nStation:KDVT\n");
    ASSERT_EQ(Conditions.No_rows, 2);
    EXPECT_EQ(Conditions.MesoData[1].id, "KAZ1");
    EXPECT_EQ(Conditions.MesoData[2].id, "KDVT");
}

TEST_F(Metar_test, KeysBeforeTheFirstBlockChangeNoRow) {
    Parse_conditions("TZOFFSET:-7\nTempF:80\nCity:Somewhere\nStationID:KAZ1\n");
    // Row 0 keeps its zeros: keys that belong to no block must not land there.
    EXPECT_EQ(Conditions.MesoData[0].temp_f, 0.0f);
    EXPECT_EQ(Conditions.MesoData[0].tz_hours, 0.0f);
    // The offset read earlier is not handed on to the first block.
    EXPECT_EQ(Conditions.MesoData[1].tz_hours, Missing_value);
    EXPECT_EQ(Conditions.MesoData[1].temp_f, Missing_value);
}

TEST_F(Metar_test, TwoHundredRowsAtMost) {
    std::string body;
    for (int i = 1; i <= 203; ++i) {
        std::string n = std::to_string(i);
        // Airports and personal stations take turns, so both kinds count towards one limit. Row
        // 200 comes from an even number, hence "P200".
        body += (i % 2 ? "Station:K" : "StationID:P") + n + "\nTempF:" + n + "\nCity:Town" + n + "\n";
    }
    Parse_conditions(body);
    EXPECT_EQ(Conditions.No_rows, 200);
    EXPECT_EQ(Conditions.MesoData[200].id, "P200");
    // Blocks 201 to 203 are over the limit and their keys must go nowhere. If they fell into the
    // last row, it would read 203 degrees and "Town203".
    EXPECT_FLOAT_EQ(Conditions.MesoData[200].temp_f, 200.0f);
    EXPECT_EQ(Conditions.MesoData[200].city, "Town200");
}

TEST_F(Metar_test, DroppedBlockAtTheLimitStillGivesWayToTheNext) {
    std::string body;
    for (int i = 1; i <= 199; ++i) body += "Station:K" + std::to_string(i) + "\n";
    // The empty block takes row 200 and gives it up at "City:X". LAST then gets that row, and OVER
    // finds the table full, so its 6 degrees must not replace the 5.
    Parse_conditions(body + "StationID:\nCity:X\nStationID:LAST\nTempF:5\nStationID:OVER\nTempF:6\n");
    EXPECT_EQ(Conditions.No_rows, 200);
    EXPECT_EQ(Conditions.MesoData[200].id, "LAST");
    EXPECT_FLOAT_EQ(Conditions.MesoData[200].temp_f, 5.0f);
}

// A text as a station may send it. The received number is compared only when missing is false.
struct Reading_case {
    const char* value;
    bool missing;
    float received;
};

class Station_readings : public Metar_test, public ::testing::WithParamInterface<Reading_case> {};

TEST_P(Station_readings, NumberOrNotAvailable) {
    const Reading_case& c = GetParam();
    const std::string v = c.value;
    // One text goes through six keys at once. Wind and gust get the same value, so raising the
    // gust to the wind cannot disturb the result.
    Parse_conditions("StationID:KAZ1\nTempF:" + v + "\nDewpointF:" + v + "\nHumidity:" + v +
                     "\nWindMPH:" + v + "\nWindGustMPH:" + v + "\nPrecipRate:" + v + "\n");
    const StationData& r = Conditions.MesoData[1];
    const std::pair<float, float> readings[] = {{r.temp_f, r.temp},         {r.dewpoint_f, r.dewpoint},
                                                {r.humidity_pct, r.humidity}, {r.wind_mph, r.wind},
                                                {r.gust_mph, r.gust},         {r.rain_rate_in, r.rain_rate}};
    for (const auto& [received, shown] : readings) {
        if (c.missing) {
            EXPECT_TRUE(Missing(received, shown)) << received << " " << shown;
        } else {
            EXPECT_FLOAT_EQ(received, c.received);
            // No unit is chosen here, so the shown value must equal the received one.
            EXPECT_FLOAT_EQ(shown, c.received);
        }
    }
}

// Blanks before the number and text after it are ignored. "NA" counts anywhere in the value, even
// inside "BANANA". 1e999 and -1e39 do not fit a float. -999 is a proper number but still counts as
// not available, while a word such as "calm" is a reading of 0.
INSTANTIATE_TEST_SUITE_P(
    Metar, Station_readings,
    ::testing::Values(Reading_case{"12.5", false, 12.5f}, Reading_case{" +12.5 mph\r", false, 12.5f},
                      Reading_case{"1.25e1", false, 12.5f},
                      // Not a number at all reads as 0.
                      Reading_case{"calm", false, 0.0f}, Reading_case{"", false, 0.0f},
                      Reading_case{"N/A", true, 0}, Reading_case{"NA", true, 0},
                      Reading_case{"12 (BANANA)", true, 0}, Reading_case{"nan", true, 0},
                      Reading_case{"NaN", true, 0}, Reading_case{"-inf", true, 0},
                      Reading_case{"1e999", true, 0}, Reading_case{"-1e39", true, 0},
                      Reading_case{"-999", true, 0}));

TEST_F(Metar_test, DewPointWithCapitalPIsNoKey) {
    // Keys are matched by exact case, and the feed's key is "DewpointF:".
    Parse_conditions("StationID:KAZ1\nDewPointF:40\n");
    EXPECT_TRUE(Missing(Conditions.MesoData[1].dewpoint_f, Conditions.MesoData[1].dewpoint));
}

// One reading in one chosen unit. The pointer to member lets a single test body look at whichever
// field the case names, and param_row picks the format for its text.
struct Unit_case {
    int unit_type;
    int choice;
    const char* body;
    float StationData::*shown;
    const char* text;  // the shown value with its unit's decimals
    int param_row;
};

class Station_units : public Metar_test, public ::testing::WithParamInterface<Unit_case> {};

TEST_P(Station_units, ShownInTheUsersUnit) {
    const Unit_case& c = GetParam();
    Units.Conversions[c.unit_type] = c.choice;
    // The user's place matters only to the distance cases, which are measured from here.
    Shown_location.Lat = 33.0f;
    Shown_location.Lon = -112.0f;
    Parse_conditions(std::string("StationID:KAZ1\n") + c.body);
    EXPECT_EQ(Format_value(c.param_row, Conditions.MesoData[1].*c.shown), c.text);
}

// Worked values: 29.92 inches of mercury * 33.864 = 1013.2 hPa; 10 mph is 8.69 knots, 16.09 km/h
// or 4.47 m/s; 0.5 inch is 12.7 mm. One degree of latitude is 69.09 miles, so 0.0144737 degrees is
// 1.00 mile or 1.61 km. Pressure, wind and gust are each accepted under a shorter key as well.
INSTANTIATE_TEST_SUITE_P(
    Metar, Station_units,
    ::testing::Values(
        Unit_case{Unit_temperature, 1, "TempF:32\n", &StationData::temp, "0", Param_temperature},
        Unit_case{Unit_temperature, 1, "DewpointF:212\n", &StationData::dewpoint, "100",
                  Param_temperature},
        Unit_case{Unit_barometer, 2, "PressureIn:29.92\n", &StationData::baro, "1013", Param_barometer},
        Unit_case{Unit_barometer, 0, "Pressure:29.92\n", &StationData::baro, "29.92", Param_barometer},
        Unit_case{Unit_wind_speed, 1, "WindMPH:10\n", &StationData::wind, "9", Param_wind_speed},
        Unit_case{Unit_wind_speed, 2, "Wind:10\n", &StationData::wind, "16", Param_wind_speed},
        Unit_case{Unit_wind_speed, 3, "WindGust:10\n", &StationData::gust, "4", Param_wind_speed},
        Unit_case{Unit_rain_rate, 1, "PrecipRate:0.5\n", &StationData::rain_rate, "13", Param_rain_rate},
        Unit_case{Unit_distance, 0, "Lat:33.0144737\nLon:-112\n", &StationData::distance, "1.00",
                  Param_distance},
        Unit_case{Unit_distance, 1, "Lat:33.0144737\nLon:-112\n", &StationData::distance, "1.61",
                  Param_distance},
        Unit_case{Unit_distance, 0, "Lat:34\nLon:-112\n", &StationData::distance, "69.09",
                  Param_distance}));

TEST_F(Metar_test, DistanceDoesNotDependOnTheOrderOfLatAndLon) {
    Shown_location.Lat = 33.43f;
    Shown_location.Lon = -112.01f;
    Parse_conditions(
        "StationID:A\nLat:33.60\nLon:-111.90\n"
        "StationID:B\nLon:-111.90\nLat:33.60\n"
        "StationID:C\nLon:-111.90\n"
        "StationID:D\nLat:33.60\nLon:-111.90\nLat:33.43\n");
    // The latitude difference of 0.17 degrees alone gives 11.7 miles, so more than 13 proves that
    // the longitude was counted too.
    EXPECT_GT(Conditions.MesoData[1].distance_mi, 13.0f);
    // Compared exactly, since the order of the two lines must not change even the last bit.
    EXPECT_EQ(Conditions.MesoData[2].distance_mi, Conditions.MesoData[1].distance_mi);
    EXPECT_EQ(Conditions.MesoData[2].distance, Conditions.MesoData[1].distance);
    // Without its own latitude a block has no distance.
    EXPECT_TRUE(Missing(Conditions.MesoData[3].distance_mi, Conditions.MesoData[3].distance));
    // The last coordinate read counts.
    EXPECT_NEAR(Conditions.MesoData[4].distance_mi, 6.34f, 0.05f);
}

// The parse keeps the feed's row order and stores the distance order; the
// rows take that order once, and a second ordering changes nothing.
TEST_F(Metar_test, ParseStoresTheDistanceOrderTheRowsTakeOnce) {
    // All stations lie due north of the user, at 0.5, 0.1 and 0.2 degrees, so their order follows
    // from the latitude alone. NOWHERE has no coordinates and must come last.
    Shown_location.Lat = 33.0f;
    Shown_location.Lon = -112.0f;
    Parse_conditions(
        "StationID:FAR\nLat:33.5\nLon:-112\n"
        "StationID:NOWHERE\n"
        "StationID:NEAR\nLat:33.1\nLon:-112\n"
        "StationID:MID\nLat:33.2\nLon:-112\n");
    ASSERT_EQ(Conditions.No_rows, 4);
    EXPECT_EQ(Conditions.MesoData[1].id, "FAR");
    // The order is already stored for all four rows although the rows have not moved yet.
    EXPECT_EQ(Conditions.Distance_order_rows, 4);
    // The stored order takes the old rows 3, 4, 1 and 2. Taking it again on the moved rows would
    // bring FAR back to the top, so the second pass must do nothing.
    for (int pass = 1; pass <= 2; ++pass) {
        Put_in_distance_order(Conditions);
        const char* ids[] = {"NEAR", "MID", "FAR", "NOWHERE"};
        for (int row = 1; row <= 4; ++row) EXPECT_EQ(Conditions.MesoData[row].id, ids[row - 1]) << pass;
    }
}

// A parse into records of its own reads the header's coordinates and the
// lock from the location it is given and leaves the shown records alone.
TEST_F(Metar_test, ParseIntoGivenRecordsTouchesNoOther) {
    Shown_location.City = "Shown";
    // The shown location lies far from the station. A distance measured from it by mistake would
    // be over a thousand miles.
    Shown_location.Lat = 10.0f;
    Shown_location.Lon = 10.0f;
    Conditions.No_rows = 1;
    Conditions.MesoData[1].id = "KSHOWN";
    Location_record place;
    place.Lat = 33.0f;
    place.Lon = -112.0f;
    place.Lock_lon_lat = 1;  // the feed's own coordinates do not count
    Conditions_record conditions;
    // The header's 40 and -100 would also put the station hundreds of miles away, so the short
    // distance below proves that the lock of the given place was obeyed.
    Feed_text_lines lines("City:Elsewhere\nLat:40\nLon:-100\nRADREGION:sw\nMETAR:\n"
                          "StationID:A\nLat:33.005\nLon:-112\nTime:1699999200\n");
    EXPECT_EQ(Process_metar_lines(lines, Test_now, actions, {place, conditions}), 1);
    EXPECT_EQ(place.City, "Elsewhere");
    EXPECT_EQ(place.Lat, 33.0f);
    ASSERT_EQ(conditions.No_rows, 1);
    // 0.005 degrees of latitude * 69.09 = 0.345 miles, measured from the given place.
    EXPECT_NEAR(conditions.MesoData[1].distance_mi, 0.3455f, 0.001f);
    // The time of the conditions is the station row's own time text, here from the only row.
    EXPECT_EQ(conditions.Timestr, conditions.MesoData[1].time_text);
    EXPECT_FALSE(conditions.Timestr.empty());
    EXPECT_EQ(Shown_location.City, "Shown");
    EXPECT_EQ(Shown_location.Lat, 10.0f);
    EXPECT_EQ(Conditions.No_rows, 1);
    EXPECT_EQ(Conditions.MesoData[1].id, "KSHOWN");
    // The shown record got no time either, so the parse wrote only to the records it was given.
    EXPECT_TRUE(Conditions.Timestr.empty());
}

TEST_F(Metar_test, SubMileDistanceIsNotZero) {
    Shown_location.Lat = 33.0f;
    Shown_location.Lon = -112.0f;
    Parse_conditions("StationID:A\nLat:33.005\nLon:-112\n");
    // In whole miles this distance would be 0, as if the station stood at the user's place.
    EXPECT_NEAR(Conditions.MesoData[1].distance_mi, 0.3455f, 0.001f);
}

// The wind lines in feed order, with the expected wind and gust as shown and the gust as received,
// which is kept apart.
struct Gust_case {
    const char* lines;
    float wind, gust, gust_mph;
};

class Gust_below_wind : public Metar_test, public ::testing::WithParamInterface<Gust_case> {};

TEST_P(Gust_below_wind, RaisedToTheWindInEitherOrder) {
    const Gust_case& c = GetParam();
    // The row held a strong wind before: it must play no part.
    Conditions.MesoData[1].wind = Conditions.MesoData[1].wind_mph = 50.0f;
    Parse_conditions(std::string("StationID:A\n") + c.lines);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].wind, c.wind);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].gust, c.gust);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].gust_mph, c.gust_mph);
}

// A gust of 5 below a wind of 12 is shown as 12, but gust_mph keeps the received 5. A gust without
// any wind stays as it is, and a missing gust stays missing instead of taking the wind's value.
INSTANTIATE_TEST_SUITE_P(
    Metar, Gust_below_wind,
    ::testing::Values(Gust_case{"WindMPH:12\nWindGustMPH:5\n", 12, 12, 5},
                      Gust_case{"WindGustMPH:5\nWindMPH:12\n", 12, 12, 5},
                      Gust_case{"WindGust:5\nWind:12\n", 12, 12, 5},
                      Gust_case{"WindGustMPH:5\n", Missing_value, 5, 5},
                      Gust_case{"WindMPH:12\nWindGustMPH:20\n", 12, 20, 20},
                      Gust_case{"WindGustMPH:N/A\nWindMPH:12\n", 12, Missing_value, Missing_value}));

TEST_F(Metar_test, GustRaisedInTheUsersUnit) {
    Units.Conversions[Unit_wind_speed] = 2;
    // The gust comes first, so it can only be raised once the wind is known. Both are then in
    // km/h: the gust's 8.05 gives way to the wind's 16.09.
    Parse_conditions("StationID:A\nWindGustMPH:5\nWindMPH:10\n");
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].gust, Conditions.MesoData[1].wind);
    EXPECT_NEAR(Conditions.MesoData[1].gust, 16.09f, 0.01f);
}

struct Pressure_case {
    const char* value;
    float baro_in;  // Missing_value: not available
};

class Pressure_range : public Metar_test, public ::testing::WithParamInterface<Pressure_case> {};

TEST_P(Pressure_range, OnlyBetween26And34Inches) {
    const Pressure_case& c = GetParam();
    Parse_conditions(std::string("StationID:A\nPressureIn:") + c.value + "\n");
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].baro_in, c.baro_in);
    // The same number as received, because the default unit is inches.
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].baro, c.baro_in);
}

// Both limits are themselves outside: 26 and 34.0 are missing, 26.01 and 33.99 count. A reading in
// hPa such as 1013 is far out of range. An empty value is missing here, while Station_readings
// expects 0 for it.
INSTANTIATE_TEST_SUITE_P(Metar, Pressure_range,
                         ::testing::Values(Pressure_case{"29.92", 29.92f},
                                           Pressure_case{"26.01", 26.01f},
                                           Pressure_case{"33.99", 33.99f},
                                           Pressure_case{"26", Missing_value},
                                           Pressure_case{"34.0", Missing_value},
                                           Pressure_case{"1013", Missing_value},
                                           Pressure_case{"", Missing_value},
                                           Pressure_case{"NA", Missing_value},
                                           Pressure_case{"nan", Missing_value}));

// A direction as the feed writes it and its place on the circle, clockwise from north in steps of
// 45 degrees: ESE is 2.5, which is 112.5 degrees.
struct Wind_dir_case {
    const char* name;
    float eighths;
};

class Wind_directions : public Metar_test, public ::testing::WithParamInterface<Wind_dir_case> {};

TEST_P(Wind_directions, NamesGiveEighthsOfACircle) {
    const Wind_dir_case& c = GetParam();
    // The blanks and the carriage return must be trimmed, or the name would not match the table.
    Parse_conditions(std::string("StationID:A\nWindDir:") + c.name + "  \r\n");
    EXPECT_EQ(Conditions.MesoData[1].wind_dir_name, c.name);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].wind_dir, c.eighths);
}

INSTANTIATE_TEST_SUITE_P(Metar, Wind_directions,
                         ::testing::Values(Wind_dir_case{"North", 0.0f}, Wind_dir_case{"NNE", 0.5f},
                                           Wind_dir_case{"ESE", 2.5f}, Wind_dir_case{"South", 4.0f},
                                           Wind_dir_case{"WSW", 5.5f}, Wind_dir_case{"NNW", 7.5f},
                                           // Not names of the table: no direction.
                                           Wind_dir_case{"N", Missing_value},
                                           Wind_dir_case{"north", Missing_value},
                                           Wind_dir_case{"Variable", Missing_value}));

// Every compass point, in the home feed's station blocks and in a favourite's
// feed, which writes the four cardinal points as single letters. A text that
// names no point (calm air, nothing reported, the other feed's name of a
// cardinal point) is kept as the name and gives no direction.
TEST_F(Metar_test, EveryCompassPointInTheHomeAndFavouriteFeeds) {
    // One direction in the spelling of each feed. The last case swaps the spellings of north,
    // which neither feed may accept.
    struct Case {
        const char* home;
        const char* favourite;
        float eighths;  // Missing_value: no direction
    };
    const Case cases[] = {
        {"North", "N", 0.0f}, {"NNE", "NNE", 0.5f}, {"NE", "NE", 1.0f}, {"ENE", "ENE", 1.5f},
        {"East", "E", 2.0f},  {"ESE", "ESE", 2.5f}, {"SE", "SE", 3.0f}, {"SSE", "SSE", 3.5f},
        {"South", "S", 4.0f}, {"SSW", "SSW", 4.5f}, {"SW", "SW", 5.0f}, {"WSW", "WSW", 5.5f},
        {"West", "W", 6.0f},  {"WNW", "WNW", 6.5f}, {"NW", "NW", 7.0f}, {"NNW", "NNW", 7.5f},
        {"Calm", "Calm", Missing_value},
        {"", "", Missing_value},
        {"N", "North", Missing_value},
    };
    std::string blocks;
    // All blocks have the same id, yet each opens a row of its own, so case i ends up in row i +
    // 1.
    for (const Case& c : cases) blocks += std::string("StationID:A\nWindDir:") + c.home + "\n";
    Parse_conditions(blocks);
    ASSERT_EQ(Conditions.No_rows, static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(Conditions.MesoData[i + 1].wind_dir_name, c.home);
        EXPECT_EQ(Conditions.MesoData[i + 1].wind_dir, c.eighths) << "home feed: " << c.home;

        StationData favourite;
        // Preset to missing, so a named point must overwrite it, while a text that names none must
        // leave no other value behind.
        favourite.wind_dir = Missing_value;
        const std::string feed = std::string("StationID:A\nWindDir:") + c.favourite + "\n";
        Feed_text_lines lines(feed);
        // The address ends in PWSSTATION=A, the same id as the block in the feed text.
        Read_favourite_feed(lines, "http://f/auto/tessaly/85377?PWS=1&PWSSTATION=A", favourite);
        EXPECT_EQ(favourite.wind_dir_name, c.favourite);
        EXPECT_EQ(favourite.wind_dir, c.eighths) << "favourite: " << c.favourite;
    }
}

struct Tz_case {
    const char* line;
    float tz_hours;
};

class Tz_offsets : public Metar_test, public ::testing::WithParamInterface<Tz_case> {};

TEST_P(Tz_offsets, HoursToUtc) {
    Parse_conditions(std::string("StationID:A\n") + GetParam().line + "\n");
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].tz_hours, GetParam().tz_hours);
}

// The value is the time to add to local time to reach UTC, kept from 0 up to below 24: -7 gives 7,
// +1 gives 24 - 1 = 23 and 5.5 gives 18.5. The key must start the line, so a blank before it means
// no offset. A value that is empty or not finite gives none either.
INSTANTIATE_TEST_SUITE_P(Metar, Tz_offsets,
                         ::testing::Values(Tz_case{"TZOFFSET:-7", 7.0f}, Tz_case{"TZOFFSET:+1", 23.0f},
                                           Tz_case{"TZOFFSET:5.5", 18.5f}, Tz_case{"TZOFFSET:0", 0.0f},
                                           Tz_case{"TZOFFSET:", Missing_value},
                                           Tz_case{" TZOFFSET:-7", Missing_value},
                                           Tz_case{"TZOFFSET:inf", Missing_value}));

TEST_F(Metar_test, EarlierKeyTakesTheLine) {
    Parse_conditions("StationID:A\nNeighborhood:Old City: Downtown\nURLText:Time: now\n");
    // "City:" comes before "Neighborhood:", "Time:" before "URLText:"; the
    // value starts as far into the line as the key that took it is long.
    EXPECT_EQ(Conditions.MesoData[1].city, "borhood:Old City: Downtown");
    EXPECT_EQ(Conditions.MesoData[1].neighborhood, "");
    EXPECT_EQ(Conditions.MesoData[1].url_text, "");
    // "Time:" took the line but found no number in it, so the row has no age.
    EXPECT_EQ(Conditions.MesoData[1].age_hours, Missing_value);
}

TEST_F(Metar_test, LongLineIsReadInPieces) {
    // 199 bytes make a line; the rest of the physical line is a line of its own.
    std::string neighbourhood = "Neighborhood:" + std::string(186, 'n');
    Parse_conditions("StationID:A\n" + neighbourhood + "TempF:71\n");
    EXPECT_EQ(Conditions.MesoData[1].neighborhood.size(), 186u);
    EXPECT_FLOAT_EQ(Conditions.MesoData[1].temp_f, 71.0f);
}

}  // namespace
