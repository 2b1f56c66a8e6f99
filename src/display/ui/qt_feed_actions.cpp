/*
 * Carries out what the feed parser asks of the program. Settings and radar fields are written
 * through two small helpers that skip a panel without a positive handle, while most other methods
 * pass the call to a free function of the same name. The alarm flags and the favourites are
 * reached directly, and the full update goes through the shell.
 */
#include "display/ui/qt_feed_actions.h"

#include "alerts/ui/alerts.h"
#include "base/shell.h"
#include "brand/ui/brand.h"
#include "display/ui/live_panel.h"
#include "display/ui/meso_table.h"
#include "display/ui/station_list.h"
#include "feed/location.h"
#include "feed/ui/location_commands.h"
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
    // The test comes before the control is touched, so a feed can be parsed while the panel is
    // closed.
    if (panel > 0) SetCtrlVal(panel, control, text);
}

void Show_number(int panel, const char* control, float value) {
    if (panel > 0) SetCtrlVal(panel, control, static_cast<double>(value));
}

}  // namespace

void Qt_feed_actions::Show_settings_city(const char* city) {
    Show_text(Panels.PanelSettings, settings_panel::City, city);
}
void Qt_feed_actions::Show_settings_state(const char* state) {
    Show_text(Panels.PanelSettings, settings_panel::State, state);
}
void Qt_feed_actions::Show_settings_lon(float lon) {
    Show_number(Panels.PanelSettings, settings_panel::Longitude, lon);
}
void Qt_feed_actions::Show_settings_lat(float lat) {
    Show_number(Panels.PanelSettings, settings_panel::Latitude, lat);
}
void Qt_feed_actions::Show_radar_site(const char* nexrad) { Show_text(Panels.PanelRadar, Radar_site,
                                                                      nexrad); }
void Qt_feed_actions::Show_radar_region(const char* radregion) {
    Show_text(Panels.PanelRadar, Radar_region, radregion);
}
// The leading :: picks the free function; without it the method would call itself without end. The
// same holds for the other methods here that forward to their namesake.
void Qt_feed_actions::Show_almanac(const Almanac_readouts& readouts) { ::Show_almanac(readouts); }
void Qt_feed_actions::Go_home_function() { ::Go_home_function(); }
void Qt_feed_actions::Generate_list_data() { ::Generate_list_data(); }
void Qt_feed_actions::Clear_warning_and_alarm_flags() {
    // Only the two shared flags are reset; nothing on screen is refreshed by this step.
    Alerts.Warning_flag = 0;
    Alerts.Alarm_flag = 0;
}
void Qt_feed_actions::Get_metar_string() { ::Get_metar_string(); }
void Qt_feed_actions::Update_all() { Shell().Update_all(); }
void Qt_feed_actions::Alarm_update() { ::Alarm_update(); }
void Qt_feed_actions::Update_icons(int day_count) { ::Update_icons(day_count); }
void Qt_feed_actions::Update_meso_table() { ::Update_meso_table(); }
void Qt_feed_actions::Update_station_list() { ::Update_station_list(); }
void Qt_feed_actions::Update_live_display() { ::Update_live_display(); }
std::string Qt_feed_actions::Fav_station(int slot) {
    // Slots run from 1 to Max_favourites. Slot 0, or one past the end, gives an empty string
    // instead of a read outside the list.
    if (slot < 1 || slot > Max_favourites) return {};
    // The station is taken from the slot's saved address at each call, so it follows changes to
    // the favourites.
    return Favourite_station(::Fav_url[slot].view());
}
void Qt_feed_actions::Select_station_list_item(int index) { ::Select_station_list_item(index); }
void Qt_feed_actions::Get_station_id() { ::Get_station_id(); }
