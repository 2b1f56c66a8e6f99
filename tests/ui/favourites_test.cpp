// The favourites on the live panel: adding (up to eight, newest first, saved at
// once), refusing, removing, each slot's summary, and choosing a favourite.
#include <gtest/gtest.h>

#include <QFile>
#include <QPalette>
#include <QWidget>
#include <string>

#include "app/ui/views.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "display/ui/live_controls.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"
#include "store/ui/store.h"

namespace lp = live_panel;

namespace {

// Works the live panel's favourites list through its callbacks and compares three things that must
// agree: the list control, the slots in Favourites and Conditions, and the controls that show each
// slot. List entry 0 is the fixed home entry, so entry i from 1 on belongs to slot i. Tests that
// change the list control directly call Update_fav_list afterwards to bring the slots into line,
// while Add_favorites and Remove_favorites are expected to do so themselves. Each test starts from
// a known location and with the location settings closed.
class Favourites_test : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        Config.Feed_server = "http://127.0.0.1:9";  // nothing listens: downloads go nowhere
        Shown_location.Zip = "85377";
        Shown_location.City = "Copper Mesa";
        Shown_location.State = "AZ";
        Panels.PanelSettings = DiscardPanel(Panels.PanelSettings);  // the first run's location settings
        popups_->shown.clear();
    }

    // `count` stations shown, the live one `live`.
    void Show_stations(int count, int live = 1) {
        Conditions.No_rows = count;
        for (int i = 1; i <= count; ++i) {
            // A fresh record clears what an earlier call left in the row, such as an id or
            // readings.
            Conditions.MesoData[i] = StationData{};
            // Odd rows get ids such as KAZST9 and even ones ids such as K102, which lead to the
            // two kinds of address checked below, PWSSTATION and METAR.
            Conditions.MesoData[i].id = i % 2 ? "KAZST" + std::to_string(i) : "K" + std::to_string(100 + i);
            // Row 2 has no neighbourhood, so its label has to fall back to the city.
            Conditions.MesoData[i].neighborhood = i == 2 ? "" : "Ridge " + std::to_string(i);
            Conditions.MesoData[i].city = "Copper Mesa";
        }
        Conditions.Live_station_no = live;
    }

    // The count includes the home entry: 1 means that there are no favourites.
    int Items() { return GetNumListItems(Panels.PanelLive, lp::Favorites); }
    std::string Label(int i) { return GetLabelFromIndex(Panels.PanelLive, lp::Favorites, i); }
    std::string Address(int i) {
        return To_bytes(GetValueFromIndex(Panels.PanelLive, lp::Favorites, i).toString());
    }
    std::string Settings_text() {
        QFile f(QString::fromStdString(Settings_file()));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};

TEST_F(Favourites_test, NinthFavouriteDropsTheOldestAndTheListIsSavedAtOnce) {
    Show_stations(9);
    // Each new favourite goes in at entry 1 and pushes the others down. After nine rounds entry i
    // holds station 10 - i: entry 1 is station 9, entry 7 is station 3, entry 8 is station 2, and
    // station 1 has fallen off the end.
    for (int live = 1; live <= 9; ++live) {
        Conditions.Live_station_no = live;
        Add_favorites();
    }
    ASSERT_EQ(Items(), 9) << "the home entry and eight favourites";
    EXPECT_EQ(Label(1), "Ridge 9") << "newest first";
    EXPECT_EQ(Address(1), "http://127.0.0.1:9/auto/tessaly/85377?PWS=1&PWSSTATION=KAZST9");
    EXPECT_EQ(Label(7), "Ridge 3");
    EXPECT_EQ(Label(8), "Copper Mesa") << "no neighbourhood: the city";
    EXPECT_EQ(Address(8), "http://127.0.0.1:9/auto/tessaly/85377?METAR=1&STATION=K102");
    for (int i = 1; i <= 8; ++i) EXPECT_NE(Label(i), "Ridge 1") << "the oldest dropped out";
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(Favourites.Fav_url[slot], Address(slot));
        EXPECT_EQ(Favourites.Fav_title[slot], Label(slot));
        EXPECT_TRUE(Ctrl_visible(Panels.PanelLive, lp::Live_fav_display[slot]));
        EXPECT_EQ(GetCtrlString(Panels.PanelLive, lp::Live_data_display[slot]), "---");
    }
    EXPECT_FALSE(Ctrl_visible(Panels.PanelLive, lp::Favorites_hint));
    // The settings are read from disk while the program still runs, so a list kept only in memory
    // would not pass.
    EXPECT_NE(Settings_text().find("KAZST9"), std::string::npos) << "saved without the exit save";
    EXPECT_TRUE(popups_->shown.empty());
}

TEST_F(Favourites_test, AddingIsRefusedWithoutLocationOrStation) {
    Show_stations(0);
    Update_favourite_buttons();
    EXPECT_TRUE(Ctrl_dimmed(Panels.PanelLive, lp::Add_favorites)) << "before the first feed";
    Add_favorites();
    Show_stations(3, 4);  // the live row out of range
    Add_favorites();
    Show_stations(3, 2);
    // Row 2 is within range this time, but a station without an id gives nothing to build an
    // address from.
    Conditions.MesoData[2].id.clear();
    Add_favorites();
    EXPECT_TRUE(popups_->shown.empty()) << "refused quietly";
    EXPECT_EQ(Items(), 1);

    Show_stations(3, 1);
    Update_favourite_buttons();
    EXPECT_FALSE(Ctrl_dimmed(Panels.PanelLive, lp::Add_favorites));
    // The station is now usable and the button enabled, so the empty location is the only reason
    // left to refuse. All three ways of naming a place are cleared, and this refusal does raise a
    // popup.
    Shown_location.Zip.clear();
    Shown_location.City.clear();
    Shown_location.International.clear();
    Add_favorites();
    ASSERT_EQ(popups_->titles(), std::vector<std::string>{"Home Location"});
    EXPECT_EQ(Items(), 1);
    EXPECT_EQ(Settings_text().find("KAZST1"), std::string::npos) << "nothing saved";
}

TEST_F(Favourites_test, RemovingNeedsAChosenFavourite) {
    Show_stations(3);
    for (int live : {1, 2, 3}) {
        Conditions.Live_station_no = live;
        Add_favorites();
    }
    // Entry 0 is the home entry, which cannot be removed: a popup appears and all 4 entries stay.
    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 0);
    Remove_favorites();
    EXPECT_EQ(popups_->titles(), std::vector<std::string>{"Remove Station"});
    EXPECT_EQ(Items(), 4);

    // No_fav counts the home entry as well, so three favourites give 4.
    EXPECT_EQ(Favourites.No_fav, 4) << "counted when the list changes, not at the next tick";
    // The list reads home, Ridge 3, Copper Mesa, Ridge 1. Taking out entry 2 moves Ridge 1 from
    // slot 3 up to slot 2, and slot 3 must then be emptied and its display hidden.
    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 2);
    Remove_favorites();
    ASSERT_EQ(Items(), 3);
    EXPECT_EQ(Favourites.No_fav, 3);
    EXPECT_EQ(GetCtrlIndex(Panels.PanelLive, lp::Favorites), 0);
    EXPECT_EQ(Favourites.Fav_title[2], "Ridge 1");
    EXPECT_TRUE(Favourites.Fav_url[3].empty());
    EXPECT_FALSE(Ctrl_visible(Panels.PanelLive, lp::Live_data_display[3]));
}

TEST_F(Favourites_test, SummaryFromTheSlotsFile) {
    Show_stations(1);
    Add_favorites();
    auto write_fav = [](const std::string& text) {
        // A failed ASSERT leaves only this lambda, not the test; it compiles here because the
        // lambda returns void.
        QFile f(QString::fromStdString(Fav_file(1)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    };
    write_fav("StationID:KAZST1\nTempF:72\nHumidity:45\nWindDir:NNW\nWindMPH:5\n");
    Process_fav_data(1);
    // The degree sign is the single byte B0, not its two-byte UTF-8 form.
    EXPECT_EQ(GetCtrlString(Panels.PanelLive, lp::Live_data_display[1]), "72\xB0 45% NNW@5");
    const QColor warm = Ctrl(Panels.PanelLive,
                             lp::Live_data_display[1])->palette().color(QPalette::Window);
    // The grey of 160, 160, 160 marks a slot without a temperature, so a reading of 72 must give
    // some other colour.
    EXPECT_NE(warm, QColor(160, 160, 160));

    write_fav("StationID:KAZST1\nTempF: N/A\n");
    Process_fav_data(1);
    EXPECT_EQ(GetCtrlString(Panels.PanelLive, lp::Live_data_display[1]).substr(0, 4), "--- ");
    EXPECT_EQ(Ctrl(Panels.PanelLive, lp::Live_data_display[1])->palette().color(QPalette::Window),
              QColor(160, 160, 160));
}

TEST_F(Favourites_test, ChoosingAFavouriteShowsItsPlace) {
    // Saved while the feed server listened on another port.
    InsertListItem(Panels.PanelLive, lp::Favorites, 1, "Harbour",
                   QString("http://127.0.0.1:40111/auto/tessaly/WA/Port_Alder.html?METAR=1&STATION=KPAQ"));
    InsertListItem(Panels.PanelLive, lp::Favorites, 1, "Abroad",
                   QString("http://127.0.0.1:40111/auto/tessaly/global/stations/03657.html?METAR=1"));
    // Each insertion goes in at entry 1, so the order ends up reversed: 1 is Broken, 2 is Abroad
    // and 3 is Harbour.
    InsertListItem(Panels.PanelLive, lp::Favorites, 1, "Broken",
                   QString("http://127.0.0.1:40111/auto/tessaly/AZ/" + QString(300, 'x')));
    Update_fav_list();
    Shown_location.Home_flag = 1;

    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 1);
    Fav_callback();
    EXPECT_EQ(Shown_location.Home_flag, 1) << "an address that does not read changes nothing";
    EXPECT_EQ(Shown_location.City, "Copper Mesa");
    EXPECT_EQ(Flags.Fav_callback_flag, 0);

    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 3);
    Fav_callback();
    EXPECT_EQ(Shown_location.Home_flag, 0);
    EXPECT_EQ(Shown_location.City, "Port_Alder");
    EXPECT_EQ(Shown_location.State, "WA");
    // SetUp gave a zip code, so an empty one shows that the old place was cleared and not just
    // added to.
    EXPECT_TRUE(Shown_location.Zip.empty());
    EXPECT_EQ(Flags.Fav_callback_flag, 3);
    // The saved address names port 40111, but the feed address is built anew with the server now
    // in Config, on port 9.
    EXPECT_EQ(Home.Metar_str.view().substr(0, 40), "http://127.0.0.1:9/auto/tessaly/WA/Port_");

    ASSERT_LT(Panels.PanelSettings, 1) << "the location settings are closed";
    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 2);
    Fav_callback();
    EXPECT_EQ(Shown_location.International, "03657");
    EXPECT_TRUE(Shown_location.City.empty());
    Settings_menu_callback();
    Shown_location.International.clear();
    // The same favourite is chosen again with the settings panel open, which must then show its
    // station code.
    Fav_callback();
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::International), "03657");

    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 0);
    Shown_location.Home_flag = 1;
    Fav_callback();
    EXPECT_EQ(Shown_location.Home_flag, 0) << "the home entry only clears the flag";
}

TEST_F(Favourites_test, ASlotsReadingsGoWhenItsAddressChanges) {
    Show_stations(2);
    Add_favorites();
    Conditions.FavData[1].temp_f = 80.0f;
    Conditions.FavData[1].id = "KAZST1";
    Update_fav_list();
    EXPECT_FLOAT_EQ(Conditions.FavData[1].temp_f, 80.0f) << "same address, same readings";
    Conditions.Live_station_no = 2;
    // The new favourite takes slot 1, so the address there changes and the readings of the station
    // before it must not stay under the new name.
    Add_favorites();
    EXPECT_EQ(Conditions.FavData[1].temp_f, 0.0f);
    EXPECT_TRUE(Conditions.FavData[1].id.empty());
}

TEST_F(Favourites_test, RestoredListIsCutToEightAndOnlyWebAddressesAreKeptForDownload) {
    for (int i = 0; i < 12; ++i)
        InsertListItem(Panels.PanelLive, lp::Favorites, 1, "F" + std::to_string(i),
                       QString("file:///etc/passwd"));
    Update_fav_list();
    // Twelve entries and the home entry make 13, which are cut to the home entry and eight
    // favourites.
    EXPECT_EQ(Items(), 9);
    Update_fav();
    // A flag of 0 for each slot means that no download was started for a file address.
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(Flags.Update_fav_flag[slot], 0) << slot;
}

}  // namespace
