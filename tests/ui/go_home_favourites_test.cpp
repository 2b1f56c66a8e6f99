// Going home shows the home location in the favourites list too: its fixed
// first entry is selected again, whichever favourite was shown.
#include "platform/panel_handles.h"
#include "base/config.h"
#include "display/ui/live_controls.h"
#include "feed/records.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "shell_fixture.h"

// Enters a home zip code through the settings, puts two favourites into the list and selects one,
// then checks that Go_home moves the selection back to entry 0 without changing that entry's label
// or dropping a favourite. Location_callback has to run first, since it takes over the zip code
// that Go_home returns to.
TEST_F(Shell_test, GoingHomeSelectsTheFavouritesHomeEntry) {
    ASSERT_EQ(Start(), 0);
    Config.Feed_server = "http://127.0.0.1:9";  // nothing listens: downloads go nowhere
    SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "98368");
    Location_callback();

    const char* favourites = live_panel::Favorites;
    ASSERT_EQ(GetNumListItems(Panels.PanelLive, favourites), 1) << "the fixed home entry";
    const std::string home_entry = GetLabelFromIndex(Panels.PanelLive, favourites, 0);
    InsertListItem(Panels.PanelLive, favourites, 1, "Ridge Park 0.8 mi",
                   QString("http://127.0.0.1:9/auto/tessaly/85048?PWS=1&PWSSTATION=KAZ1"));
    InsertListItem(Panels.PanelLive, favourites, 1, "Lakeside 2.1 mi",
                   QString("http://127.0.0.1:9/auto/tessaly/85048?PWS=1&PWSSTATION=KAZ2"));
    // Both favourites went in at entry 1, so Lakeside is now 1 and Ridge Park 2; starting from 2
    // makes the move to 0 visible.
    SetCtrlIndex(Panels.PanelLive, favourites, 2);
    ASSERT_EQ(GetCtrlIndex(Panels.PanelLive, favourites), 2);

    Go_home();
    EXPECT_EQ(GetCtrlIndex(Panels.PanelLive, favourites), 0);
    EXPECT_EQ(GetLabelFromIndex(Panels.PanelLive, favourites, 0), home_entry);
    EXPECT_EQ(GetNumListItems(Panels.PanelLive, favourites), 3) << "the favourites stay";
    EXPECT_EQ(Shown_location.Home_flag, 1);
}
