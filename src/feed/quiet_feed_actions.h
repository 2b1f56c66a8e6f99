#pragma once
// Feed actions that do nothing: for parsing a feed where nothing is shown
// (benchmarks, fuzzing, checks of the sample service). Override what you need.
#include "feed/feed_actions.h"

class Quiet_feed_actions : public Feed_actions {
public:
    void Show_settings_city(const char*) override {}
    void Show_settings_state(const char*) override {}
    void Show_settings_lon(float) override {}
    void Show_settings_lat(float) override {}
    void Show_radar_site(const char*) override {}
    void Show_radar_region(const char*) override {}
    void Show_almanac(const Almanac_readouts&) override {}
    void Go_home_function() override {}
    void Generate_list_data() override {}
    void Clear_warning_and_alarm_flags() override {}
    void Get_metar_string() override {}
    void Update_all() override {}
    void Alarm_update() override {}
    void Update_icons(int) override {}
    void Update_meso_table() override {}
    void Update_station_list() override {}
    void Update_live_display() override {}
    std::string Fav_station(int) override { return {}; }
    void Select_station_list_item(int) override {}
    void Get_station_id() override {}
};
