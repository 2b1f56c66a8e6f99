/*
 * Checks the station table from record to screen: cell texts and tints, the order of rows, and the
 * links opened for a station. Station builds a full record in the current units, and
 * Make_meso_cells turns one record into texts and tints by column. Load fills the shared
 * Conditions table, Order_meso_data sorts it in place and Ids reads the order back. Units and
 * records are globals, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "feed/parameters.h"
#include "display/meso_cells.h"
#include "display/meso_order.h"
#include "display/station_links.h"
#include "feed/records.h"

namespace {

// Packs red into the high byte and blue into the low one: Rgb(200, 255, 200) is 0xC8FFC8.
constexpr int Rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }
constexpr int White = Rgb(255, 255, 255);

// Every reading present, as the parser stores it in the current units.
StationData Station(float miles = 2.0f) {
    StationData r;
    r.id = "KAZTEST1";
    r.time_text = "10:15:00 AM";
    r.city = "Saguaro Wells";
    r.wind_dir_name = "WSW";
    r.distance_mi = miles;
    // Conversion works with the units set at this moment, so a record built before a change of
    // units keeps its old shown values.
    r.distance = Conversion(Param_distance, miles);
    r.age_hours = 0.1f;
    // The inner assignment stores the received value and hands the same number on for conversion,
    // so the pair cannot disagree.
    r.temp = Conversion(Param_temperature, r.temp_f = 72.5f);
    r.dewpoint = Conversion(Param_dewpoint, r.dewpoint_f = 50.4f);
    r.humidity = r.humidity_pct = 45.0f;
    r.wind = Conversion(Param_wind_speed, r.wind_mph = 10.0f);
    r.gust = Conversion(Param_wind_gust, r.gust_mph = 20.0f);
    r.baro = Conversion(Param_barometer, r.baro_in = 29.92f);
    r.rain_rate = Conversion(Param_rain_rate, r.rain_rate_in = 0.0f);
    return r;
}

// A reading is held twice, as received and as shown, and both must be marked or one would still
// look present.
void Missing(float& received, float& shown) { received = shown = Missing_value; }

class MesoTable : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Also reset afterwards, so that units changed here do not reach tests of other suites in the
    // same process.
    void TearDown() override { Reset(); }
    static void Reset() {
        // Zero in each entry selects the US units that the first round of cell texts expects.
        std::fill(std::begin(Units.Conversions), std::end(Units.Conversions), 0);
        Reset_records();
    }
    static std::string Text_of(const StationData& r, int column) {
        Meso_cells cells;
        Make_meso_cells(r, cells);
        // Returned as a copy, since the cells end with this call.
        return std::string(cells.text[column]);
    }
    static int Tint_of(const StationData& r, int column) {
        Meso_cells cells;
        Make_meso_cells(r, cells);
        return cells.tint[column];
    }
};

TEST_F(MesoTable, CellTextsInUsAndMetricUnits) {
    struct Case {
        int column;
        const char* us;
        const char* metric;  // °C, km/h, hPa, mm/h, km
    };
    // Worked values: 2 miles are 3.22 km, 72.5 °F is 22.5 °C, and a dew point of 50.4 °F shows as
    // 50, or as 10 from 10.2 °C. Gusts have no unit of their own and follow the wind: 20 mph is 32
    // km/h.
    const Case cases[] = {
        {Col_id, "KAZTEST1", "KAZTEST1"},
        {Col_time, "10:15:00 AM", "10:15:00 AM"},
        {Col_place, "Saguaro Wells", "Saguaro Wells"},
        {Col_distance, "2.00", "3.22"},
        {Col_temp, "72.5", "22.5"},       // one decimal more than the unit's
        {Col_dewpoint, "50", "10"},
        {Col_humidity, "45", "45"},
        {Col_wind_dir, "WSW", "WSW"},
        {Col_wind, "10", "16"},
        {Col_gust, "20", "32"},
        {Col_baro, "29.92", "1013"},
        {Col_rain_rate, "0.00", "0"},     // no rain is a reading, not a missing one
    };
    for (const Case& c : cases) EXPECT_EQ(Text_of(Station(), c.column), c.us) << c.column;

    Units.Conversions[Unit_temperature] = 1;
    Units.Conversions[Unit_wind_speed] = 2;
    Units.Conversions[Unit_barometer] = 3;
    Units.Conversions[Unit_rain_rate] = 1;
    Units.Conversions[Unit_distance] = 1;
    // Station is called again for each case so that its readings are converted to the units just
    // set.
    for (const Case& c : cases) EXPECT_EQ(Text_of(Station(), c.column), c.metric) << c.column;
}

TEST_F(MesoTable, MissingReadingsShowDashes) {
    StationData r = Station();
    Missing(r.temp_f, r.temp);
    Missing(r.dewpoint_f, r.dewpoint);
    Missing(r.wind_mph, r.wind);
    Missing(r.baro_in, r.baro);
    Missing(r.rain_rate_in, r.rain_rate);
    Missing(r.distance_mi, r.distance);
    // Zero humidity and zero gust count as missing, unlike zero rain, which shows as 0.00.
    r.humidity = r.humidity_pct = 0.0f;  // a station without a hygrometer
    r.gust = r.gust_mph = 0.0f;          // no gusts reported
    for (int col : {Col_distance, Col_temp, Col_dewpoint, Col_humidity, Col_wind, Col_gust,
                    Col_baro, Col_rain_rate}) {
        EXPECT_EQ(Text_of(r, col), "---") << col;
        EXPECT_EQ(Tint_of(r, col), White) << col;  // a missing reading is never tinted as one
    }
    // The same two readings again, now with the missing mark in place of zero.
    Missing(r.gust_mph, r.gust);
    Missing(r.humidity_pct, r.humidity);
    EXPECT_EQ(Text_of(r, Col_gust), "---");
    EXPECT_EQ(Text_of(r, Col_humidity), "---");
}

TEST_F(MesoTable, TintsFollowReceivedValuesWhateverTheUnits) {
    struct Case {
        const char* what;
        int column;
        void (*set)(StationData&);
        int tint;
    };
    // The setters leave the shown partner of a reading alone. Both temperature rows keep temp at
    // the converted 72.5 °F, so a tint taken from it could not give green for 50 and red for 110.
    const Case cases[] = {
        {"15 miles", Col_distance, [](StationData& r) { r.distance_mi = 15.0f; }, White},
        {"20 miles", Col_distance, [](StationData& r) { r.distance_mi = 20.0f; }, White},
        {"30 miles", Col_distance, [](StationData& r) { r.distance_mi = 30.0f; }, Rgb(200, 200, 200)},
        {"half an hour old", Col_time, [](StationData& r) { r.age_hours = 0.5f; }, White},
        {"an hour old", Col_time, [](StationData& r) { r.age_hours = 1.0f; }, Rgb(200, 200, 200)},
        {"50 F", Col_temp, [](StationData& r) { r.temp_f = 50.0f; }, Rgb(200, 255, 200)},
        {"110 F", Col_temp, [](StationData& r) { r.temp_f = 110.0f; }, Rgb(255, 200, 200)},
        {"calm", Col_wind, [](StationData& r) { r.wind_mph = 0.0f; }, White},
        {"40 mph gust", Col_gust, [](StationData& r) { r.gust_mph = 40.0f; }, Rgb(255, 200, 200)},
        {"29 in", Col_baro, [](StationData& r) { r.baro_in = 29.0f; }, White},
        {"0.2 in/h", Col_rain_rate, [](StationData& r) { r.rain_rate_in = 0.2f; }, Rgb(255, 200, 200)},
        {"humidity 50", Col_humidity, [](StationData& r) { r.humidity = 50.0f; }, Rgb(200, 255, 200)},
    };
    // One switch moves temperature and distance together between US and metric, and the tints must
    // stay the same.
    for (int celsius : {0, 1}) {
        Units.Conversions[Unit_temperature] = celsius;
        Units.Conversions[Unit_distance] = celsius;
        for (const Case& c : cases) {
            StationData r = Station();
            c.set(r);
            EXPECT_EQ(Tint_of(r, c.column), c.tint) << c.what << (celsius ? " (metric)" : "");
        }
    }
    // Text columns hold no reading to colour by, so they give No_tint.
    for (int col : {Col_id, Col_place, Col_wind_dir}) EXPECT_EQ(Tint_of(Station(), col), No_tint);
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    // Rows count from 1 up to and including No_rows.
    for (int i = 1; i <= Conditions.No_rows; ++i) ids.push_back(Conditions.MesoData[i].id.str());
    return ids;
}

void Load(const std::vector<float>& miles) {
    Conditions.No_rows = 0;
    for (float m : miles) {
        // The count is raised before it is used as an index, so the first station lands in row 1.
        StationData& r = Conditions.MesoData[++Conditions.No_rows];
        r = Station(m);
        if (m < 0) Missing(r.distance_mi, r.distance);
        // Set after the whole record is assigned, which would otherwise put the common id back.
        // The number is the place in the feed, so the ids show after sorting where each row came
        // from.
        r.id = "S" + std::to_string(Conditions.No_rows);
    }
}

TEST_F(MesoTable, StationsOrderedNearestFirstAndUnknownDistancesLast) {
    struct Case {
        std::vector<float> miles;  // feed order; negative: no coordinates
        std::vector<std::string> ids;
    };
    // In the third row the two stations at 1 mile come first as S2 and S4, then the three at 3
    // miles as S1, S3 and S5. Only a stable order gives this.
    const Case cases[] = {
        {{5.2f, 0.8f, 3.1f}, {"S2", "S3", "S1"}},
        {{-1.0f, 2.0f, -1.0f, 1.0f}, {"S4", "S2", "S1", "S3"}},  // unknown never first
        {{3.0f, 1.0f, 3.0f, 1.0f, 3.0f}, {"S2", "S4", "S1", "S3", "S5"}},  // ties keep feed order
        {{0.0f, 7.0f, 0.3f}, {"S1", "S3", "S2"}},
        {{-1.0f}, {"S1"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        Load(c.miles);
        Order_meso_data();
        EXPECT_EQ(Ids(), c.ids);
    }
}

TEST_F(MesoTable, OrderingMovesWholeRecordsAndLeavesRowsAboveTheCountAlone) {
    Load({9.0f, 4.0f, 1.0f});
    Conditions.MesoData[1].city = "Far";
    Conditions.MesoData[3].temp_f = 33.0f;
    // Row 4 lies past the count of 3. A sort that ran too far would pull this leftover record into
    // the table.
    Conditions.MesoData[4].id = "stale";
    Order_meso_data();
    EXPECT_EQ(Conditions.MesoData[1].id, "S3");
    EXPECT_EQ(Conditions.MesoData[1].temp_f, 33.0f);
    EXPECT_EQ(Conditions.MesoData[3].city, "Far");
    EXPECT_EQ(Conditions.MesoData[3].distance_mi, 9.0f);
    EXPECT_EQ(Conditions.MesoData[4].id, "stale");
}

TEST(StationLinks, HistoryAndStreetMapAddresses) {
    const std::string base = "http://svc.test/";
    struct Case {
        std::string address;
        const char* expected;
    };
    // Identifiers of four characters, even "----", get the airport path, and the shorter or longer
    // ones here get the station query. Month and day carry no leading zero: 3/5.
    const Case cases[] = {
        {Station_history_address(base, "KPHL", 2009, 3, 5),
         "http://svc.test/history/airport/KPHL/2009/3/5/DailyHistory.html?FULLALMANAC=KPHL"},
        {Station_history_address(base, "KAZCOPPE16", 2024, 12, 31),
         "http://svc.test/weatherstation/WXDailyHistory.asp?ID=KAZCOPPE16"},
        {Station_history_address(base, "ABC", 2024, 1, 1),
         "http://svc.test/weatherstation/WXDailyHistory.asp?ID=ABC"},
        {Station_history_address(base, "----", 2024, 1, 1),
         "http://svc.test/history/airport/----/2024/1/1/DailyHistory.html?FULLALMANAC=----"},
        // Identifiers from the feed cannot reach outside their own place.
        {Station_history_address(base, "../x", 2024, 1, 1),
         "http://svc.test/history/airport/..%2Fx/2024/1/1/DailyHistory.html?FULLALMANAC=..%2Fx"},
        {Station_history_address(base, "K1&ID=2#a b", 2024, 1, 1),
         "http://svc.test/weatherstation/WXDailyHistory.asp?ID=K1%26ID%3D2%23a%20b"},
        {Street_map_address("http://maps.test", 33.75331f, -111.98041f),
         "http://maps.test/maps/map.adp?latlongtype=decimal&latitude=33.7533&longitude=-111.9804"},
        {Street_map_address("http://maps.test/", 0.0f, 0.0f),
         "http://maps.test/maps/map.adp?latlongtype=decimal&latitude=0.0000&longitude=0.0000"},
        {Street_map_address("http://maps.test", Missing_value, -111.9f), ""},
        {Street_map_address("http://maps.test", 33.7f, Missing_value), ""},
    };
    // Both forms of the map server, with and without a closing slash, give a single slash.
    // Coordinates have four decimals, so 33.75331 becomes 33.7533. 0/0 is a real place, while one
    // missing coordinate is enough for an empty address.
    for (const Case& c : cases) EXPECT_EQ(c.address, c.expected);
}

}  // namespace
