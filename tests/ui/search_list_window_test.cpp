/*
 * Drives the list of places that a search returns when several match. Each test writes a reply
 * into the data folder's metar.txt, has Generate_list_data show it in the list window, and then
 * chooses a place or cancels. A choice makes the place the shown location and asks for a download,
 * while a cancel goes back to the home location without one. The tests also check that the
 * scheduler's tick does nothing while the list or a modal pop-up is open.
 */
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <ctime>

#include "app/ui/scheduler.h"
#include "app/ui/shell_state.h"
#include "base/config.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/ui/list_controls.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/search_list.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "shell_fixture.h"
#include "support/event_wait.h"

namespace {

// The places differ in how they can be fetched. Port Alder has a ZIP code, and Alderwick Cross has
// the WMO number 03657 and no state. A WMO value of 99999 does not reach the settings panel: its
// international field stays empty for Port Alder.
const char* const Three_places =
    "RESULTS=list\n"
    "DB.0.city.underscore=Port_Alder\nDB.0.city=Port_Alder\nDB.0.state=WA\nDB.0.country=US\n"
    "DB.0.zip=98368\nDB.0.wmo=99999\n"
    "DB.1.city.underscore=Alder_Creek\nDB.1.city=Alder_Creek\nDB.1.state=NV\nDB.1.country=US\n"
    "DB.1.zip=00000\nDB.1.wmo=99999\n"
    "DB.2.city.underscore=Alderwick_Cross\nDB.2.city=Alderwick_Cross\nDB.2.country=UK\n"
    "DB.2.zip=00000\nDB.2.wmo=03657\n";

class Search_list_window : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        ASSERT_EQ(Start(), 0);
        Config.Feed_server = "http://127.0.0.1:9";
        // Home is Port Alder by ZIP code; a search for "alder" is under way.
        Home.Local_zip = "98368";
        Home.Local_city = "Port_Alder";
        Home.Local_state = "WA";
        Home.Search_location = "alder";
        Flags.Search_location_flag = 1;
        Flags.Find_location_flag = 1;
        // Away from home at the start, so that a cancel has to set the flag to 1 itself.
        Shown_location.Home_flag = 0;
        Flags.Update_metar_flag = 0;
    }

    void Write_list(const char* text) {
        QFile f(Data_file("metar.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    std::vector<std::string> Entries() {
        std::vector<std::string> out;
        for (int i = 0; i < GetNumListItems(Panels.PanelList, list_panel::Places); ++i)
            out.push_back(GetLabelFromIndex(Panels.PanelList, list_panel::Places, i));
        return out;
    }

    // Lets queued commands run.
    static void Settle() {
        // Several passes, because a command run in one pass may queue another for the next.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // Lets a download started by the previous step finish (the address
    // refuses at once), so that its completion cannot land in the next step.
    static void Drain_downloads() { Run_until([] { return !Flags.Update_metar_flag; }, 5000); }
};

}  // namespace

TEST_F(Search_list_window, ShowsOneEntryPerPlaceWithTheFirstSelected) {
    Write_list(Three_places);
    Generate_list_data();
    ASSERT_TRUE(Search_list_open());
    EXPECT_TRUE(Panel_visible(Panels.PanelList));
    const std::vector<std::string> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    // Underscores become blanks, the city is padded before the dashes, and a place without a state
    // shows just its country.
    EXPECT_EQ(entries[2], "Alderwick Cross               -- UK ");
    EXPECT_EQ(GetCtrlIndex(Panels.PanelList, list_panel::Places), 0);
    EXPECT_FALSE(Ctrl_dimmed(Panels.PanelList, list_panel::Choose));
}

TEST_F(Search_list_window, ShowingItAgainReplacesTheEntries) {
    Write_list(Three_places);
    Generate_list_data();
    const int handle = Panels.PanelList;
    Write_list("DB.0.city.underscore=Ayr\nDB.0.country=UK\n");
    Generate_list_data();
    // The window is reused: the handle stays the same and the old three entries give way to the
    // new one.
    EXPECT_EQ(Panels.PanelList, handle);
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(Search_list_window, AnUnreadableFileLeavesAnEmptyWindowThatOnlyCancels) {
    QFile::remove(Data_file("metar.txt"));
    Generate_list_data();
    ASSERT_TRUE(Search_list_open());
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(Ctrl_dimmed(Panels.PanelList, list_panel::Choose));
}

TEST_F(Search_list_window, TheTickSleepsWhileTheListIsOpen) {
    Write_list(Three_places);
    Generate_list_data();
    // No clock gives -7, so the value survives only if the tick leaves before it takes the time.
    // After the cancel the same call must overwrite it.
    Clock.Minute = -7;
    Clock.Day = -7;
    // Even with a feed error flagged, a tick that sleeps must not ask for a download.
    Flags.Metar_err = 1;
    const Scheduler_state before = Shell_data.Scheduler;
    Run_three_second_tick(std::time(nullptr));
    EXPECT_EQ(Clock.Minute, -7) << "not even the clock is taken";
    EXPECT_EQ(Flags.Update_metar_flag, 0);
    EXPECT_EQ(Shell_data.Scheduler.Last_minute, before.Last_minute);

    Cancel_list();
    Run_three_second_tick(std::time(nullptr));
    EXPECT_NE(Clock.Minute, -7);
}

TEST_F(Search_list_window, TheTickSleepsWhileAModalPopUpIsOpen) {
    QDialog dialog;
    dialog.setModal(true);
    // show() returns at once, where exec() would block the test inside the dialog.
    dialog.show();
    Clock.Minute = -7;
    Run_three_second_tick(std::time(nullptr));
    EXPECT_EQ(Clock.Minute, -7);
    dialog.hide();
    Run_three_second_tick(std::time(nullptr));
    EXPECT_NE(Clock.Minute, -7);
}

TEST_F(Search_list_window, ChoosingAPlaceFetchesIt) {
    Write_list(Three_places);
    Generate_list_data();
    SetCtrlIndex(Panels.PanelList, list_panel::Places, 2);
    Close_list();
    EXPECT_FALSE(Search_list_open());
    EXPECT_EQ(Flags.Search_location_flag, 0);
    // The flag was set by the search in SetUp and must stay set, since the chosen place still has
    // to be fetched. Only the search flag is cleared.
    EXPECT_EQ(Flags.Find_location_flag, 1);
    EXPECT_EQ(Shown_location.City, "Alderwick_Cross");
    EXPECT_EQ(Shown_location.International, "03657");
    // A place with a WMO number is asked for by that number. Home, in the cancel test, is asked
    // for by its ZIP code.
    EXPECT_EQ(Home.Metar_str, "http://127.0.0.1:9/auto/tessaly/global/stations/03657.html?METAR=1&"
                         "PWS=1&5DayFct=1&client=tessaly");
    EXPECT_EQ(Flags.Update_metar_flag, 1);
}

TEST_F(Search_list_window, ChoosingShowsThePlaceInAnOpenSettingsPanel) {
    ASSERT_GT(Panels.PanelSettings, 0);  // a first run keeps it open
    Write_list(Three_places);
    Generate_list_data();
    SetCtrlIndex(Panels.PanelList, list_panel::Places, 0);
    Close_list();
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::City), "Port_Alder");
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::State), "WA");
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::Zip), "98368");
    EXPECT_EQ(GetCtrlString(Panels.PanelSettings, settings_panel::International), "");
}

TEST_F(Search_list_window, CancelGoesHomeWithoutFetching) {
    Write_list(Three_places);
    Generate_list_data();
    Cancel_list();
    EXPECT_FALSE(Search_list_open());
    EXPECT_EQ(Flags.Search_location_flag, 0);
    EXPECT_EQ(Flags.Find_location_flag, 0);
    EXPECT_EQ(Shown_location.Home_flag, 1);
    EXPECT_EQ(Shown_location.Zip, "98368");
    EXPECT_EQ(Home.Metar_str, "http://127.0.0.1:9/auto/tessaly/98368?METAR=1&PWS=1&almanac=1&"
                         "5DayFct=1&client=tessaly");
    EXPECT_EQ(Flags.Update_metar_flag, 0) << "the next tick fetches home";
}

TEST_F(Search_list_window, ButtonsCloseBoxAndDoubleClickAct) {
    // A choice takes the selected place; a cancel goes home and closes the
    // list. (A choice's download may fail here and show the list again.)
    struct Case {
        const char* what;
        void (*act)();
        // Tells a choice from a cancel where the city cannot: the first place in the list and the
        // home are both Port_Alder.
        int home_flag;
        const char* city;
    };
    const Case cases[] = {
        {"choose button",
         [] {
             qobject_cast<QPushButton*>(Ctrl(Panels.PanelList, list_panel::Choose))->click();
         },
         0, "Port_Alder"},
        {"double click",
         [] {
             auto* list = qobject_cast<QListWidget*>(Ctrl(Panels.PanelList, list_panel::Places));
             // The loop below selects row 0 before acting. Moving to row 1 makes the expected city
             // Alder_Creek, which shows that the activated place is taken.
             list->setCurrentRow(1);  // as the first click of a double click does
             emit list->itemActivated(list->item(1));
         },
         0, "Alder_Creek"},
        {"cancel button",
         [] {
             qobject_cast<QPushButton*>(Ctrl(Panels.PanelList, list_panel::Cancel))->click();
         },
         1, "Port_Alder"},
        {"close box", [] { Panel_widget(Panels.PanelList)->close(); }, 1, "Port_Alder"},
    };
    for (const Case& c : cases) {
        Drain_downloads();
        Write_list(Three_places);
        // Clears what the previous case left, so the flag and the city checked below come from
        // this case's action.
        Shown_location.Home_flag = 0;
        Shown_location.City = "";
        Generate_list_data();
        SetCtrlIndex(Panels.PanelList, list_panel::Places, 0);
        c.act();
        // The action may only queue its command, so the events have to run before the result is
        // read.
        Settle();
        EXPECT_EQ(Shown_location.Home_flag, c.home_flag) << c.what;
        EXPECT_EQ(Shown_location.City, c.city) << c.what;
        if (c.home_flag) {
            EXPECT_FALSE(Search_list_open()) << c.what;
        }
    }
}
