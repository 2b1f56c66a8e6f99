#include "display/ui/sun_moon_panel.h"

#include <ctime>
#include <string>

#include "base/program_clock.h"
#include "calc/sun_moon_readouts.h"
#include "calc/units.h"
#include "display/ui/live_controls.h"
#include "display/ui/process_metar.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/ui/location_settings.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

namespace {

using namespace live_panel;

std::string Moon_age_text(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

// The home settings last read from the settings panel, applied again.
void Apply_home_settings() {
    Location_fields home;
    home.city = Home.Local_city.str();
    home.state = Home.Local_state.str();
    home.zip = Home.Local_zip.str();
    home.international = Home.Local_international.str();
    home.lon = Home.Local_lon;
    home.lat = Home.Local_lat;
    home.lock = Lock_lon_lat;
    Take_location_settings(home);
}

}  // namespace

void Calc_sun_moon(int month, int day, int year) {
    const bool have_place = Live_row_valid(Conditions);
    const StationData& r = MesoData[have_place ? Live_station_no : 0];
    const SunMoonReadouts sky = Calc_sun_moon(month, day, year, SkyPlace{r.lat, r.lon, r.tz_hours},
                                              Units.Time_format, Program_now());
    SetCtrlVal(Panels.PanelLive, Sunrise, have_place ? sky.sunrise.view() : "---");
    SetCtrlVal(Panels.PanelLive, Sunset, have_place ? sky.sunset.view() : "---");
    SetCtrlVal(Panels.PanelLive, Moonrise, have_place ? sky.moonrise.view() : "---");
    SetCtrlVal(Panels.PanelLive, Moonset, have_place ? sky.moonset.view() : "---");
    SetCtrlVal(Panels.PanelLive, Moon_age, Moon_age_text(sky.moon_age));
    SetCtrlVal(Panels.PanelLive, Illumination, sky.illumination.view());
}

int Zone_callback(int, const char*) {
    Home_flag = 1;
    if (Panels.PanelSettings > 0) Get_location_settings();
    else Apply_home_settings();
    const std::time_t now = Program_now();
    std::tm local{};
    localtime_r(&now, &local);
    Calc_sun_moon(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    Process_metar_data();
    return 0;
}
