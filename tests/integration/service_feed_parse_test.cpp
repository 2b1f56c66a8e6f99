// The program's own home feed parser reads what the sample service serves:
// every station block becomes a row, observations are fresh, stations lie
// 0.3 to 15 miles out, and search answers take the parser's list, lookup and
// error paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/home_feed_steps.h"
#include "feed/metar_parser.h"
#include "feed/records.h"
#include "integration/service_client.h"
#include "service/weather_service.h"
#include "support/recording_popups.h"

using service_test::raw_get;

namespace {

const std::string kFeedQuery = "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly";
const std::string kSearch = "/cgi-bin/findweather/getForecast?brand=tessaly&query=";

class Noted_actions final : public Quiet_home_feed_steps {
public:
    std::vector<std::string> calls;

    void Show_almanac(const Almanac_readouts& a) override { almanac = a; }
    void Go_home_function() override { calls.push_back("Go_home_function"); }
    void Generate_list_data() override { calls.push_back("Generate_list_data"); }
    void Get_metar_string() override { calls.push_back("Get_metar_string"); }

    bool called(const std::string& name) const {
        for (const auto& call : calls) {
            if (call == name) return true;
        }
        return false;
    }

    Almanac_readouts almanac;
};

int block_count(const std::string& feed) {
    int n = 0;
    for (std::size_t at = feed.find("Station"); at != std::string::npos; at = feed.find("Station", at + 1)) {
        bool line_start = at == 0 || feed[at - 1] == '\n';
        if (line_start && (feed.compare(at, 8, "Station:") == 0 || feed.compare(at, 10, "StationID:") == 0)) ++n;
    }
    return n;
}

class ServiceFeedParse : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_records();
        Shown_location.Home_flag = 0;
        options_.clock = [this] { return now_; };
        service_ = std::make_unique<nimbrel_service::WeatherService>(options_);
        ASSERT_TRUE(service_->start()) << service_->error();
    }
    void TearDown() override { Reset_records(); }

    int parse(const std::string& target) {
        return Process_metar_text(raw_get(service_->port(), target).body, now_, actions_);
    }

    std::time_t now_ = std::time(nullptr);
    nimbrel_service::ServiceOptions options_;
    std::unique_ptr<nimbrel_service::WeatherService> service_;
    Noted_actions actions_;
    Recording_popups popups_;
};

TEST_F(ServiceFeedParse, EveryPlaceFeedFillsOneRowPerStation) {
    struct Case {
        std::string target;
        const char* city;
        bool almanac;
    } const cases[] = {
        {"/auto/tessaly/85377" + kFeedQuery, "Copper Mesa", true},
        {"/auto/tessaly/98368" + kFeedQuery, "Port Alder", true},
        {"/auto/tessaly/KS/Millbrook_Falls.html" + kFeedQuery, "Millbrook Falls", true},
        {"/auto/tessaly/NV/Alder_Creek.html" + kFeedQuery, "Alder Creek", true},
        {"/auto/tessaly/global/stations/03657.html?METAR=1&PWS=1&5DayFct=1&client=tessaly", "Alderwick Cross", false},
        {"/auto/tessaly/global/stations/03823.html?METAR=1&PWS=1&5DayFct=1&client=tessaly", "Penhallow Quay", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        Reset_records();
        Shown_location.Home_flag = 0;
        const std::string feed = raw_get(service_->port(), c.target).body;
        ASSERT_EQ(Process_metar_text(feed, now_, actions_), 1);
        EXPECT_EQ(Shown_location.City.str(), c.city);
        EXPECT_EQ(Conditions.No_rows, block_count(feed));
        EXPECT_EQ(actions_.almanac.average_high.str() != "---", c.almanac);
        float newest = 1e9f;
        for (int row = 1; row <= Conditions.No_rows; ++row) {
            SCOPED_TRACE(Conditions.MesoData[row].id.str());
            EXPECT_GE(Conditions.MesoData[row].age_hours, 0.0f);
            EXPECT_LT(Conditions.MesoData[row].age_hours, 6.0f);
            EXPECT_GE(Conditions.MesoData[row].distance_mi, 0.25f);
            EXPECT_LE(Conditions.MesoData[row].distance_mi, 15.5f);
            newest = std::min(newest, Conditions.MesoData[row].age_hours);
        }
        EXPECT_LT(newest, 0.5f) << "some station reported in the last half hour";
    }
}

TEST_F(ServiceFeedParse, SearchAnswersTakeTheListLookupAndErrorPaths) {
    struct Case {
        const char* query;
        int result;
        const char* call;   // feed action expected, or empty
        const char* popup;  // pop-up title expected, or empty
    } const cases[] = {
        {"Copper+Mesa++AZ", 0, "Get_metar_string", ""},
        {"alder", 0, "Generate_list_data", ""},
        {"Atlantis", -1, "Go_home_function", "City Error"},
        {"Kansas", -1, "Go_home_function", "Region Error"},
        {"server+error", -1, "Go_home_function", "Server Error"},
        {"unavailable", -1, "Go_home_function", "Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        Reset_records();
        Flags.Find_location_flag = 1;
        actions_.calls.clear();
        popups_.shown.clear();
        EXPECT_EQ(parse(kSearch + c.query), c.result);
        EXPECT_TRUE(actions_.called(c.call));
        if (*c.popup) {
            ASSERT_EQ(popups_.shown.size(), 1u);
            EXPECT_EQ(popups_.shown[0].title, c.popup);
        } else {
            EXPECT_TRUE(popups_.shown.empty());
        }
    }
}

}  // namespace
