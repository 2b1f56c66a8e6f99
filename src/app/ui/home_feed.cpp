#include "app/ui/home_feed.h"

#include <ctime>
#include <memory>
#include <optional>

#include "alerts/ui/alerts.h"
#include "app/home_feed_steps.h"
#include "base/data_dirs.h"
#include "base/program_clock.h"
#include "base/shell.h"
#include "brand/ui/brand.h"
#include "display/ui/live_panel.h"
#include "display/ui/meso_table.h"
#include "display/ui/station_list.h"
#include "display/ui/sun_moon_panel.h"
#include "feed/location.h"
#include "feed/metar_parser.h"
#include "feed/non_feed_pages.h"
#include "feed/records.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/location_settings.h"
#include "feed/ui/search_list.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "store/favourite_address.h"
#include "store/ui/store.h"

namespace {

// The radar view's site and region fields.
constexpr const char* Radar_site = "nexrad";
constexpr const char* Radar_region = "radregion";

void Show_text(int panel, const char* control, const char* text) {
    if (panel > 0) SetCtrlVal(panel, control, text);
}

void Show_number(int panel, const char* control, float value) {
    if (panel > 0) SetCtrlVal(panel, control, static_cast<double>(value));
}

// The steps applied to the panels and handed to the functions that own them.
// Panel writes do nothing while their panel is not loaded. The almanac
// readouts wait for the answer: only a feed with conditions replaces them.
class Program_steps final : public Home_feed_steps {
public:
    std::optional<Almanac_readouts> almanac;

    void Show_settings_city(const char* city) override {
        Show_text(Panels.PanelSettings, settings_panel::City, city);
    }
    void Show_settings_state(const char* state) override {
        Show_text(Panels.PanelSettings, settings_panel::State, state);
    }
    void Show_settings_lon(float lon) override {
        Show_number(Panels.PanelSettings, settings_panel::Longitude, lon);
    }
    void Show_settings_lat(float lat) override {
        Show_number(Panels.PanelSettings, settings_panel::Latitude, lat);
    }
    void Show_radar_site(const char* nexrad) override { Show_text(Panels.PanelRadar, Radar_site, nexrad); }
    void Show_radar_region(const char* radregion) override {
        Show_text(Panels.PanelRadar, Radar_region, radregion);
    }
    void Show_almanac(const Almanac_readouts& readouts) override { almanac = readouts; }
    void Go_home_function() override { ::Go_home_function(); }
    void Generate_list_data() override { ::Generate_list_data(); }
    void Clear_warning_and_alarm_flags() override {
        Alerts.Warning_flag = 0;
        Alerts.Alarm_flag = 0;
    }
    void Get_metar_string() override { ::Get_metar_string(); }
    void Update_all() override { Shell().Update_all(); }
    void Alarm_update() override { ::Alarm_update(); }
    void Update_icons(int day_count) override { ::Update_icons(day_count); }
    void Update_meso_table() override { ::Update_meso_table(); }
    void Update_station_list() override { ::Update_station_list(); }
    void Update_live_display() override { ::Update_live_display(); }
    std::string Fav_station(int slot) override {
        if (slot < 1 || slot > Max_favourites) return {};
        return Favourite_station(Favourites.Fav_url[slot].view());
    }
    void Select_station_list_item(int index) override { ::Select_station_list_item(index); }
    void Get_station_id() override { ::Get_station_id(); }
};

// The home settings last read from the settings panel, applied again.
void Apply_home_settings() {
    Location_fields home;
    home.city = Home.Local_city.str();
    home.state = Home.Local_state.str();
    home.zip = Home.Local_zip.str();
    home.international = Home.Local_international.str();
    home.lon = Home.Local_lon;
    home.lat = Home.Local_lat;
    home.lock = Shown_location.Lock_lon_lat;
    Take_location_settings(home);
}

}  // namespace

int Process_metar_data() {
    // On the heap: the record holds every station row.
    auto read = std::make_unique<Conditions_record>(Conditions);
    const Feed_answer answer =
        Read_home_feed_file(Feed_file("metar.txt").c_str(), Program_now(),
                            {Shown_location, *read, Flags.Find_location_flag != 0});
    const bool conditions = answer.kind == Feed_answer_kind::Conditions;
    if (conditions) Conditions = *read;
    Program_steps steps;
    Follow_home_feed(answer, conditions ? Conditions : *read, Flags, steps);
    if (conditions && steps.almanac) Show_almanac(*steps.almanac);
    return answer.Result();
}

int End_search_not_sent() {
    Program_steps steps;
    const Feed_answer answer = Search_not_sent();
    Follow_home_feed(answer, Conditions, Flags, steps);
    return answer.Result();
}

int Zone_callback(int, const char*) {
    Shown_location.Home_flag = 1;
    if (Panels.PanelSettings > 0) Get_location_settings();
    else Apply_home_settings();
    const std::time_t now = Program_now();
    std::tm local{};
    localtime_r(&now, &local);
    Calc_sun_moon(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    Process_metar_data();
    return 0;
}
