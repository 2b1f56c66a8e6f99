/*
 * Switches the place on display, by the settings panel, by going home or by a free-text search.
 * The commands change the shared flags and location records first and then ask the shell for
 * downloads: all feeds for the settings and home, the home feed for a search. Go_home_function
 * stops short of the download, so cancelling the search list can use it too.
 */
#include "feed/ui/location_commands.h"

#include <string>

#include "base/popups.h"
#include "base/shell.h"
#include "feed/location.h"
#include "feed/location_search.h"
#include "feed/records.h"
#include "feed/ui/location_settings.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

namespace {

constexpr const char* Find_weather_text =
    "Find the Weather for any\nCity, State or ZIP Code, or\nAirport Code or Country\n"
    "Examples:\nPhoenix, AZ\n85048\nKPHX\nUnited Kingdom";

}  // namespace

void Location_callback() {
    Shown_location.Home_flag = 0;
    Flags.Find_location_flag = 1;
    Location_update_callback();
}

void Location_update_callback() {
    Get_location_settings();
    Shell().Update_all();
}

void Go_home() {
    Go_home_function();
    Shell().Update_all();
}

// A search answer still on its way would open its list or look its place up
// after the user went home: its download is dropped.
void Go_home_function() {
    if (Flags.Search_location_flag) Shell().Drop_home_download();
    Shell().Select_home_favourite();
    Take_home_location();
}

void Get_weather() {
    std::string answer;
    // The limit follows the capacity of Search_location, so an accepted answer fits when it is
    // assigned below.
    if (!PromptPopup("Find Weather", Find_weather_text, answer, Home.Search_location.capacity - 1))
        return;
    Home.Search_location = answer;
    Update_location_callback();
}

void Find_location(int panel, const char* control) {
    Home.Search_location = GetCtrlString(panel, control);
    Update_location_callback();
}

void Update_location_callback() {
    // Must run before the fields are filled, because the ZIP box shows what Shown_location holds
    // afterwards.
    Start_location_search();
    SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, Shown_location.Zip.view());
    SetCtrlVal(Panels.PanelSettings, settings_panel::State, std::string_view());
    SetCtrlVal(Panels.PanelSettings, settings_panel::City, std::string_view());
    Shell().Update_metar();
}
