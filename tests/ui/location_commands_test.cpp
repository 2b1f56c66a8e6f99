/*
 * Exercises the commands that change the shown place: the search prompt, Apply, going home,
 * locking the coordinates and searching from a settings field. Each test starts the shell, scripts
 * a prompt answer or fills the settings panel, calls the command function directly, then reads the
 * outcome from the shared Shown_location, Home and Flags and from the controls. A raised
 * Update_metar_flag is the sign that a download was requested, so it has to be zero before the
 * command under test runs. Only the last test waits for a request to end.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFile>

#include "app/ui/feeds.h"
#include "base/config.h"
#include "display/ui/live_controls.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "shell_fixture.h"
#include "support/event_wait.h"

namespace {

// A first run: the settings panel is open and empty. Downloads go to a port
// where nothing listens.
class Location_commands : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        // This address reappears at the front of the Metar_str values compared below, so the two
        // must change together.
        Config.Feed_server = "http://127.0.0.1:9";
        // The flag and the popup list are cleared after Start(), so that a test counts only what
        // its own command causes.
        Flags.Update_metar_flag = 0;
        popups_->shown.clear();
    }

    // Fills the controls only. Tests that need the typed place in Shown_location and Home call
    // Location_callback() afterwards.
    void Type_settings(const char* city, const char* state, const char* zip) {
        SetCtrlVal(Panels.PanelSettings, settings_panel::City, city);
        SetCtrlVal(Panels.PanelSettings, settings_panel::State, state);
        SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, zip);
    }
};

}  // namespace

TEST_F(Location_commands, FindWeatherPromptStartsASearch) {
    popups_->prompt_answers.push_back("Phoenix, AZ");
    // Both fields get values that a search has to clear, so the checks below cannot pass on
    // defaults.
    Shown_location.Home_flag = 1;
    Shown_location.City = "Port_Alder";
    Get_weather();
    ASSERT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(popups_->shown[0].kind, "prompt");
    EXPECT_EQ(popups_->shown[0].title, "Find Weather");
    EXPECT_EQ(popups_->shown[0].text,
              "Find the Weather for any\nCity, State or ZIP Code, or\nAirport Code or Country\n"
              "Examples:\nPhoenix, AZ\n85048\nKPHX\nUnited Kingdom");
    // The comma and the blank each turn into a plus sign, hence two in a row.
    EXPECT_EQ(Home.Search_location, "Phoenix++AZ");
    EXPECT_EQ(Shown_location.City, "");
    EXPECT_EQ(Shown_location.Home_flag, 0);
    EXPECT_EQ(Flags.Search_location_flag, 1);
    EXPECT_EQ(Flags.Find_location_flag, 1);
    EXPECT_EQ(Flags.Update_metar_flag, 1) << "the search is requested at once";
}

TEST_F(Location_commands, FindWeatherTakesAtMost79Characters) {
    // Of 120 characters the first 79 are kept: long input is cut, not refused.
    popups_->prompt_answers.push_back(std::string(120, 'k'));
    Get_weather();
    EXPECT_EQ(Home.Search_location, std::string(79, 'k'));
}

TEST_F(Location_commands, CancelledFindWeatherChangesNothing) {
    // Everything a search would overwrite gets a recognisable value first, so that any stray write
    // shows.
    Shown_location.Home_flag = 1;
    Shown_location.City = "Port_Alder";
    Shown_location.State = "WA";
    Shown_location.Zip = "98368";
    Home.Search_location = "earlier";
    Home.Metar_str = "previous";
    SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "98368");
    Get_weather();  // no answer scripted: the prompt is cancelled
    // The prompt itself is recorded, so a count of one means that no message followed it.
    EXPECT_EQ(popups_->shown.size(), 1u);
    EXPECT_EQ(Home.Search_location, "earlier");
    EXPECT_EQ(Shown_location.City, "Port_Alder");
    EXPECT_EQ(Shown_location.State, "WA");
    EXPECT_EQ(Shown_location.Zip, "98368");
    EXPECT_EQ(Home.Metar_str, "previous");
    EXPECT_EQ(Shown_location.Home_flag, 1);
    EXPECT_EQ(Flags.Search_location_flag, 0);
    EXPECT_EQ(Flags.Find_location_flag, 0);
    EXPECT_EQ(Flags.Update_metar_flag, 0);
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::Zip), "98368");
}

TEST_F(Location_commands, SearchShowsItsZipAndEmptiesCityAndStateInTheSettings) {
    // City and State are filled in beforehand, otherwise finding them empty would prove nothing.
    Type_settings("Port Alder", "WA", "");
    Home.Search_location = "85377";
    Update_location_callback();
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::Zip), "85377");
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::City), "");
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::State), "");
}

TEST_F(Location_commands, ApplyShowsTheTypedPlaceAsANewLocation) {
    // Outer blanks are trimmed and the inner one becomes an underscore. With no ZIP code the
    // address is built from state and city; the test after this one shows the ZIP form.
    Type_settings("  Copper Mesa ", "AZ", "");
    Shown_location.Home_flag = 1;
    Location_callback();
    EXPECT_EQ(Shown_location.Home_flag, 0);
    EXPECT_EQ(Flags.Find_location_flag, 1);
    EXPECT_EQ(Shown_location.City, "Copper_Mesa");
    EXPECT_EQ(Home.Local_city, "Copper_Mesa");
    EXPECT_EQ(Home.Metar_str, "http://127.0.0.1:9/auto/tessaly/AZ/Copper_Mesa.html?METAR=1&PWS=1&"
                         "almanac=1&5DayFct=1&client=tessaly");
    EXPECT_EQ(Flags.Update_metar_flag, 1) << "every feed is started";
}

TEST_F(Location_commands, GoHomeRestoresTheSettingsPlaceAndSelectsTheHomeEntry) {
    Type_settings("Port Alder", "WA", "98368");
    // Stores the typed place as home. The lines below then move the shown place elsewhere by hand,
    // so each field checked at the end has to be restored.
    Location_callback();
    Flags.Search_location_flag = 0;
    Shown_location.City = "Alderwick_Cross";
    Shown_location.Zip = "";
    Shown_location.International = "03657";
    Shown_location.Home_flag = 0;
    // Position -1 appends, so the new entry's index is the item count less one. It must be above
    // 0, or selecting the home entry would not be a visible change.
    InsertListItem(Panels.PanelLive, live_panel::Favorites, -1, "Elsewhere", QStringLiteral("fav"));
    const int favourite = GetNumListItems(Panels.PanelLive, live_panel::Favorites) - 1;
    ASSERT_GT(favourite, 0);
    SetCtrlIndex(Panels.PanelLive, live_panel::Favorites, favourite);
    // Location_callback() raised this flag; without the reset, the last check could not tell
    // whether Go_home() asks for a download.
    Flags.Update_metar_flag = 0;
    Go_home();
    EXPECT_EQ(Shown_location.Home_flag, 1);
    EXPECT_EQ(Shown_location.City, "Port_Alder");
    EXPECT_EQ(Shown_location.Zip, "98368");
    EXPECT_EQ(Shown_location.International, "");
    EXPECT_EQ(Home.Metar_str, "http://127.0.0.1:9/auto/tessaly/98368?METAR=1&PWS=1&almanac=1&"
                         "5DayFct=1&client=tessaly");
    EXPECT_EQ(GetCtrlIndex(Panels.PanelLive, live_panel::Favorites), 0) << "the home entry";
    EXPECT_EQ(Flags.Update_metar_flag, 1);
}

TEST_F(Location_commands, GoingHomeDropsASearchStillUnderWay) {
    Type_settings("Port Alder", "WA", "98368");
    Location_callback();
    popups_->prompt_answers.push_back("alder");
    Get_weather();
    // Makes sure a search really is pending, since otherwise the zero flags below would mean
    // little.
    ASSERT_EQ(Flags.Search_location_flag, 1);
    // Unlike Go_home(), which ends with Update_metar_flag at 1, this function alone leaves it at
    // 0.
    Go_home_function();
    EXPECT_EQ(Flags.Search_location_flag, 0);
    EXPECT_EQ(Flags.Find_location_flag, 0) << "a late search answer looks nothing up";
    EXPECT_EQ(Flags.Update_metar_flag, 0) << "the search download is dropped";
}

TEST_F(Location_commands, LockingTheCoordinatesDimsThemAtOnce) {
    Type_settings("Port Alder", "WA", "98368");
    SetCtrlVal(Panels.PanelSettings, settings_panel::Latitude, 47.5);
    auto* lock = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelSettings,
                                                     settings_panel::Lock_lon_lat));
    ASSERT_NE(lock, nullptr);
    // The button toggles: the first click locks and the second unlocks, so both directions are
    // covered.
    for (const bool locked : {true, false}) {
        lock->click();
        EXPECT_EQ(lock->isChecked(), locked);
        EXPECT_EQ(Ctrl_dimmed(Panels.PanelSettings, settings_panel::Latitude), locked);
        EXPECT_EQ(Ctrl_dimmed(Panels.PanelSettings, settings_panel::Longitude), locked);
        EXPECT_EQ(Shown_location.Lock_lon_lat, locked ? 1 : 0) << "the settings are read again";
        EXPECT_EQ(Home.Local_city, "Port_Alder");
        EXPECT_FLOAT_EQ(Home.Local_lat, 47.5f);
    }
}

TEST_F(Location_commands, FindLocationSearchesForTheFieldsText) {
    // No prompt is involved here; the text comes from the named control. Again the blank and the
    // comma each become one plus sign.
    SetCtrlVal(Panels.PanelSettings, settings_panel::City, "Penhallow Quay,UK");
    Find_location(Panels.PanelSettings, settings_panel::City);
    EXPECT_EQ(Home.Search_location, "Penhallow+Quay+UK");
    EXPECT_EQ(Flags.Search_location_flag, 1);
}

TEST_F(Location_commands, ASearchThatCannotBeSentEndsAsAServerError) {
    Type_settings("Port Alder", "WA", "98368");
    Location_callback();
    // Drops the download that Location_callback() began, so the flag awaited below belongs to the
    // search.
    Drop_home_download();
    Config.Feed_server = "http://";  // no host: nothing can be requested
    popups_->prompt_answers.push_back("Phoenix");
    Get_weather();
    // Waits at most 5000 ms for the request to end. Of the two popups then expected, the first is
    // the prompt and the second the error.
    Run_until([] { return !Flags.Update_metar_flag; }, 5000);
    ASSERT_EQ(popups_->shown.size(), 2u);
    EXPECT_EQ(popups_->shown[1].title, "Server Error");
    EXPECT_EQ(Shown_location.Home_flag, 1);
    EXPECT_EQ(Flags.Search_location_flag, 0) << "not sent again at every tick";
    EXPECT_EQ(Shown_location.Zip, "98368");
}
