#pragma once
// What a parse of the home feed asks of the program, applied to the panels
// and handed to the functions that own each step. Panel writes do nothing
// while their panel is not loaded.
#include "feed/feed_actions.h"

class Qt_feed_actions : public Feed_actions {
public:
    void Show_settings_city(const char* city) override;
    void Show_settings_state(const char* state) override;
    void Show_settings_lon(float lon) override;
    void Show_settings_lat(float lat) override;
    void Show_radar_site(const char* nexrad) override;
    void Show_radar_region(const char* radregion) override;
    void Show_almanac(const Almanac_readouts& readouts) override;
    void Go_home_function() override;
    void Generate_list_data() override;
    void Clear_warning_and_alarm_flags() override;
    void Get_metar_string() override;
    void Update_all() override;
    void Alarm_update() override;
    void Update_icons(int day_count) override;
    void Update_meso_table() override;
    void Update_station_list() override;
    void Update_live_display() override;
    std::string Fav_station(int slot) override;
    void Select_station_list_item(int index) override;
    void Get_station_id() override;
};
