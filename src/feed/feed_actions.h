#pragma once
// What a parse of the home feed asks of the rest of the program: the panels it
// writes to and the later steps it starts. The parser decides; an
// implementation of this interface applies. Pop-ups go through MessagePopup
// (base/popups.h), not through here.
//
// Texts are the feed's bytes (Windows-1252), NUL-terminated.
#include <string>

#include "base/text.h"

// The eight almanac readouts of the live panel, formatted; each "---" when
// the parse brought no almanac.
struct Almanac_readouts {
    Text<40> average_high;
    Text<40> average_low;
    Text<40> record_high;
    Text<40> record_low;
    Text<20> record_low_year;
    Text<20> record_high_year;
    Text<20> month_precip;
    Text<20> year_precip;
};

class Feed_actions {
public:
    virtual ~Feed_actions() = default;

    // Fields of the location settings panel; nothing happens while it is closed.
    virtual void Show_settings_city(const char* city) = 0;
    virtual void Show_settings_state(const char* state) = 0;
    virtual void Show_settings_lon(float lon) = 0;
    virtual void Show_settings_lat(float lat) = 0;

    // Site and region fields of the radar view.
    virtual void Show_radar_site(const char* nexrad) = 0;
    virtual void Show_radar_region(const char* radregion) = 0;

    // The live panel's almanac readouts, at the end of every parse that reads
    // the whole feed.
    virtual void Show_almanac(const Almanac_readouts& readouts) = 0;

    // After an error page: the home location comes back from the settings.
    virtual void Go_home_function() = 0;
    // The feed is a list of places; the list window reads the same file.
    virtual void Generate_list_data() = 0;

    // The location lookup step, in this order: clear the advisory level
    // (Warning_flag) and the alarm state (Alarm_flag), then Get_metar_string,
    // Update_all and Alarm_update.
    virtual void Clear_warning_and_alarm_flags() = 0;
    virtual void Get_metar_string() = 0;
    virtual void Update_all() = 0;
    virtual void Alarm_update() = 0;

    // After a feed with conditions: condition pictures and texts for
    // `day_count` forecast days (0 to 5), the stations table (which also puts
    // MesoData rows 1 to No_rows in distance order), the live panel's station
    // list and the live panel.
    virtual void Update_icons(int day_count) = 0;
    virtual void Update_meso_table() = 0;
    virtual void Update_station_list() = 0;
    virtual void Update_live_display() = 0;

    // Choosing a favourite's station: its station id (slot 1 to 8; empty when
    // its address names none), the live panel's station list set to `index`
    // (row - 1), then Get_station_id.
    virtual std::string Fav_station(int slot) = 0;
    virtual void Select_station_list_item(int index) = 0;
    virtual void Get_station_id() = 0;
};
