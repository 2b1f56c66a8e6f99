/*
 * Computes the sun and moon readouts for the live station and writes them to the live panel. One
 * check of the live row decides both which record supplies the place and whether the four times
 * are shown.
 */
#include "display/ui/sun_moon_panel.h"

#include <ctime>
#include <string>

#include "base/program_clock.h"
#include "calc/sun_moon_readouts.h"
#include "calc/units.h"
#include "display/ui/live_controls.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

namespace {

using namespace live_panel;

std::string Moon_age_text(int days) { return std::to_string(days) + (days == 1 ? " day" : " days"); }

}  // namespace

void Calc_sun_moon(int month, int day, int year) {
    const bool have_place = Live_row_valid(Conditions);
    // Row 0 stands in when no station is live; the moon's age and illumination computed with it
    // are still shown.
    const StationData& r = Conditions.MesoData[have_place ? Conditions.Live_station_no : 0];
    // The longer argument list selects the calculating overload, so this is not a recursive call.
    const SunMoonReadouts sky = Calc_sun_moon(month, day, year, SkyPlace{r.lat, r.lon, r.tz_hours},
                                              Units.Time_format, Program_now());
    SetCtrlVal(Panels.PanelLive, Sunrise, have_place ? sky.sunrise.view() : "---");
    SetCtrlVal(Panels.PanelLive, Sunset, have_place ? sky.sunset.view() : "---");
    SetCtrlVal(Panels.PanelLive, Moonrise, have_place ? sky.moonrise.view() : "---");
    SetCtrlVal(Panels.PanelLive, Moonset, have_place ? sky.moonset.view() : "---");
    SetCtrlVal(Panels.PanelLive, Moon_age, Moon_age_text(sky.moon_age));
    SetCtrlVal(Panels.PanelLive, Illumination, sky.illumination.view());
}
