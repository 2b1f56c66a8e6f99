#pragma once
// What the program does after reading the home feed, in its order. The
// parser says what the answer was (feed/feed_answer.h); this decides what
// follows and asks the program's parts through `Home_feed_steps` (the panels
// and later steps in app/ui, a recorder in tests).
//
// Texts are the feed's bytes (Windows-1252), NUL-terminated.
#include <ctime>
#include <string>
#include <string_view>

#include "feed/feed_answer.h"
#include "feed/metar_parser.h"
#include "feed/records.h"

class Home_feed_steps {
public:
    virtual ~Home_feed_steps() = default;

    // Fields of the location settings panel; nothing happens while it is closed.
    virtual void Show_settings_city(const char* city) = 0;
    virtual void Show_settings_state(const char* state) = 0;
    virtual void Show_settings_lon(float lon) = 0;
    virtual void Show_settings_lat(float lat) = 0;

    // Site and region fields of the radar view.
    virtual void Show_radar_site(const char* nexrad) = 0;
    virtual void Show_radar_region(const char* radregion) = 0;

    // The live panel's almanac readouts, after every feed read to its end.
    virtual void Show_almanac(const Almanac_readouts& readouts) = 0;

    // After an error page: the home location comes back from the settings.
    virtual void Go_home_function() = 0;
    // The feed is a list of places; the list window reads the same file.
    virtual void Generate_list_data() = 0;

    // The location lookup, in this order: clear the advisory level
    // (Warning_flag) and the alarm state (Alarm_flag), then Get_metar_string,
    // Update_all and Alarm_update.
    virtual void Clear_warning_and_alarm_flags() = 0;
    virtual void Get_metar_string() = 0;
    virtual void Update_all() = 0;
    virtual void Alarm_update() = 0;

    // After a feed with conditions: condition pictures and texts for
    // `day_count` forecast days (0 to 5), the stations table, the live
    // panel's station list and the live panel.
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

// Steps that do nothing: for reading a feed where nothing is shown (benches,
// fuzzing, checks of the sample service). Override what you need.
class Quiet_home_feed_steps : public Home_feed_steps {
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

// Runs what follows `answer`, in order: the header's fields as they came;
// then for an error page its pop-up and the home location back; for a place
// list the list window; for a location lookup the lookup; for a feed read to
// its end the almanac, the displays (with conditions), and the choice of a
// favourite's station among the rows of `read`. Clears the flags the answer
// has used up (Find_location_flag, Search_location_flag, Fav_callback_flag).
void Follow_home_feed(const Feed_answer& answer, const Conditions_record& read, Feed_flags& flags,
                      Home_feed_steps& steps);

// Reads a feed into the given records and follows it; returns the answer's
// result (1 conditions, 0 nothing to show, -1 an error page). The lookup
// under way is `flags`'s. For tests, benches and fuzzing: the program itself
// reads into a copy and keeps it only when conditions came
// (app/ui/home_feed.h).
int Process_metar_lines(Feed_line_source& lines, std::time_t now, Home_feed_steps& steps,
                        Home_feed_records into, Feed_flags& flags = Flags);
// The same into the shown records.
int Process_metar_text(std::string_view feed, std::time_t now, Home_feed_steps& steps);
int Process_metar_file(const char* path, std::time_t now, Home_feed_steps& steps);
