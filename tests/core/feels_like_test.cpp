// The live station's feels-like reading, settled once for every reader.
#include <gtest/gtest.h>

#include "calc/units.h"
#include "feed/feels_like.h"
#include "feed/records.h"

namespace {

class Live_feels_like : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Units = Unit_settings{};
        Reset_records();
    }
};

StationData Reading(float temp_f, float wind_mph, float humidity) {
    StationData r;
    r.temp = r.temp_f = temp_f;
    r.wind = r.wind_mph = wind_mph;
    r.humidity = r.humidity_pct = humidity;
    r.wind_chill = r.heat_index = 11.0f;  // what an earlier settling left
    return r;
}

TEST_F(Live_feels_like, SettledForTheLiveRowAndKeptInItsParameterField) {
    struct Case {
        const char* what;
        StationData live;
        Feels_like_kind kind;
        float value;
        float wind_chill, heat_index;  // the live row's fields afterwards
    };
    const Case cases[] = {
        {"cold: wind chill", Reading(60.0f, 10.0f, 50.0f), Feels_like_kind::Wind_chill, 58.4f,
         58.4f, 11.0f},
        {"warm: heat index", Reading(95.0f, 0.0f, 0.0f), Feels_like_kind::Heat_index, 95.0f,
         11.0f, 95.0f},
        {"warm without humidity", Reading(90.0f, 0.0f, Missing_value), Feels_like_kind::None,
         Missing_value, 11.0f, 11.0f},
        {"no temperature", Reading(Missing_value, 5.0f, 50.0f), Feels_like_kind::None,
         Missing_value, 11.0f, 11.0f},
    };
    for (const Case& c : cases) {
        Reset_records();
        Conditions.No_rows = 2;
        Conditions.MesoData[1] = Reading(20.0f, 30.0f, 50.0f);
        Conditions.MesoData[2] = c.live;
        Conditions.Live_station_no = 2;
        Store_live_feels_like(Conditions);
        EXPECT_EQ(Conditions.Live_feels_like.kind, c.kind) << c.what;
        EXPECT_NEAR(Conditions.Live_feels_like.value, c.value, 0.05f) << c.what;
        EXPECT_NEAR(Conditions.MesoData[2].wind_chill, c.wind_chill, 0.05f) << c.what;
        EXPECT_NEAR(Conditions.MesoData[2].heat_index, c.heat_index, 0.05f) << c.what;
        EXPECT_EQ(Conditions.MesoData[1].wind_chill, 11.0f) << c.what;  // other rows are left alone
    }
}

TEST_F(Live_feels_like, NoneWhileTheLiveRowIsNotARowRead) {
    Conditions.MesoData[3] = Reading(20.0f, 30.0f, 50.0f);
    Conditions.Live_feels_like = {Feels_like_kind::Wind_chill, 1.0f};
    Conditions.No_rows = 2;
    Conditions.Live_station_no = 3;
    Store_live_feels_like(Conditions);
    EXPECT_EQ(Conditions.Live_feels_like.kind, Feels_like_kind::None);
    EXPECT_EQ(Conditions.MesoData[3].wind_chill, 11.0f);
}

}  // namespace
