/*
 * Runs feed text through Process_metar_text with a chosen clock and stands in for the follow-up
 * steps, logging each call as text so that a test can check which steps ran and in what order.
 * Step calls land in the fixture's own recorder, while parsed values land in global records that
 * tests read directly. The records, the unit settings and TZ belong to the whole process, so the
 * fixture sets them before each test and clears or restores them afterwards. A test that needs
 * another format or zone must choose it before it parses.
 */
#pragma once
// Shared by the home feed parser tests: a recording set of the steps that
// follow a feed (each parse here is followed as the program follows it) and a
// test base that starts every test from fresh records, US units, the 12-hour
// clock and UTC as the local time zone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/home_feed_steps.h"
#include "calc/units.h"
#include "feed/metar_parser.h"
#include "feed/records.h"
#include "support/recording_popups.h"

class Recording_steps final : public Home_feed_steps {
public:
    // Arguments follow in brackets, and floats go through std::to_string with six decimals:
    // Show_settings_lon(-112.5f) is logged as "Show_settings_lon(-112.500000)".
    std::vector<std::string> calls;  // every call in order, with its argument
    // The log keeps only the name of a Show_almanac call, so its readouts are held here; a later
    // call replaces them.
    Almanac_readouts almanac;
    // Indexed by slot from 1, hence the extra element; Fav_station never returns entry 0.
    std::string fav_stations[Max_favourites + 1];  // the station id of each favourite

    void Show_settings_city(const char* s) override { Log("Show_settings_city", s); }
    void Show_settings_state(const char* s) override { Log("Show_settings_state", s); }
    void Show_settings_lon(float v) override { Log("Show_settings_lon", std::to_string(v)); }
    void Show_settings_lat(float v) override { Log("Show_settings_lat", std::to_string(v)); }
    void Show_radar_site(const char* s) override { Log("Show_radar_site", s); }
    void Show_radar_region(const char* s) override { Log("Show_radar_region", s); }
    void Show_almanac(const Almanac_readouts& a) override {
        almanac = a;
        Log("Show_almanac");
    }
    void Go_home_function() override { Log("Go_home_function"); }
    void Generate_list_data() override { Log("Generate_list_data"); }
    void Clear_warning_and_alarm_flags() override { Log("Clear_warning_and_alarm_flags"); }
    void Get_metar_string() override { Log("Get_metar_string"); }
    void Update_all() override { Log("Update_all"); }
    void Alarm_update() override { Log("Alarm_update"); }
    void Update_icons(int days) override { Log("Update_icons", std::to_string(days)); }
    void Update_meso_table() override { Log("Update_meso_table"); }
    void Update_station_list() override { Log("Update_station_list"); }
    void Update_live_display() override { Log("Update_live_display"); }
    std::string Fav_station(int slot) override {
        Log("Fav_station", std::to_string(slot));
        return slot >= 1 && slot <= Max_favourites ? fav_stations[slot] : std::string();
    }
    void Select_station_list_item(int index) override {
        Log("Select_station_list_item", std::to_string(index));
    }
    void Get_station_id() override { Log("Get_station_id"); }

    // Matches the bare name or the name followed by a bracket, so "Update_icons" finds
    // "Update_icons(3)" but "Update" does not find "Update_all".
    bool Called(const std::string& name) const {
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
            return c == name || c.rfind(name + "(", 0) == 0;
        });
    }

private:
    void Log(const std::string& name, const std::string& arg) { calls.push_back(name + "(" + arg + ")"); }
    void Log(const std::string& name) { calls.push_back(name); }
};

// 2023-11-14 22:13:20 UTC.
constexpr std::time_t Test_now = 1700000000;

// The smallest header that ends and opens the conditions section.
inline const std::string Conditions_start = "City:Phoenix\nRADREGION:sw\nMETAR:\n";

// Binary mode keeps the line endings as stored. A file that cannot be opened gives an empty
// string, not an error.
inline std::string Read_fixture(const std::string& name) {
    std::ifstream in(std::string(NIMBREL_FIXTURES) + "/core/fixtures/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Fixture_path(const std::string& name) {
    return std::string(NIMBREL_FIXTURES) + "/core/fixtures/" + name;
}

class Metar_test : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_records();
        Reset_units();
        // Read before Set_time_zone overwrites it, and copied because setenv may invalidate the
        // pointer. The flag tells an unset TZ from an empty one.
        const char* tz = std::getenv("TZ");
        had_tz_ = tz != nullptr;
        if (had_tz_) old_tz_ = tz;
        Set_time_zone("UTC0");
    }
    void TearDown() override {
        if (had_tz_)
            setenv("TZ", old_tz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        Reset_units();
        Reset_records();
    }

    static void Reset_units() { Units = Unit_settings{}; }
    static void Set_time_zone(const char* tz) {
        setenv("TZ", tz, 1);
        // Changing the variable alone is not enough: localtime_r, for one, need not reread TZ.
        tzset();
    }

    // The clock is an argument, so ages worked out from it do not depend on when the test runs.
    int Parse(const std::string& feed, std::time_t now = Test_now) {
        return Process_metar_text(feed, now, actions);
    }
    // The conditions section after the smallest header.
    int Parse_conditions(const std::string& body, std::time_t now = Test_now) {
        return Parse(Conditions_start + body, now);
    }

    Recording_steps actions;
    Recording_popups popups;

private:
    bool had_tz_ = false;
    std::string old_tz_;
};
