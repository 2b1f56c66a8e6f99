// A location search from the "Find Weather" prompt to where it ends, run by
// the real program (start-up, three-second tick, downloads, parser, list
// window) against the sample service on a loopback port.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <ctime>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>

#include "app/ui/app_panels.h"
#include "app/ui/feeds.h"
#include "app/ui/scheduler.h"
#include "app/ui/startup.h"
#include "app/ui/views.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "display/ui/live_controls.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/ui/list_controls.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/search_list.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "service/weather_service.h"
#include "support/event_wait.h"
#include "support/recording_popups.h"

namespace {

using nimbrel_service::Fault;

// Binary mode keeps every byte as it is on disk, so two readings can be compared exactly. A file
// that cannot be opened gives an empty string, not a failure.
std::string Read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// SetUp points each of these at the loopback service before the program starts, and TearDown
// unsets them so that a later test in the same process does not inherit a dead port.
const char* const Server_variables[] = {
    "NIMBREL_FEED_SERVER",        "NIMBREL_MAP_SERVER",        "NIMBREL_ICON_SERVER",
    "NIMBREL_RADAR_SERVER",       "NIMBREL_BRAND_STORE_SERVER", "NIMBREL_BRAND_WEB_SERVER",
    "NIMBREL_STREET_MAP_SERVER"};

// The home feed is idle and settled: nothing to retry, no search pending.
bool Home_settled() {
    // This looks at flags alone, not at which place is shown, so tests that expect a certain table
    // pair it with its row count: 6 for home, 31 for Port Alder, 9 for Alderwick Cross.
    return !Flags.Update_metar_flag && !Flags.Metar_err && !Flags.Search_location_flag && !Search_list_open();
}

// Runs the program inside the test process: SetUp brings it to a loaded home feed, a test acts
// through prompts and controls, and Drive turns the event loop until the program's own globals
// (Flags, Conditions, Shown_location) show the result. What was sent is read from the service,
// what the user was told from the recorded pop-ups.
class Search_outcomes : public testing::Test {
protected:
    // The order matters: the service must be listening before its address can go into the
    // variables, and the variables and pop-up recorder must be in place before Startup runs.
    void SetUp() override {
        ASSERT_TRUE(service_.start()) << service_.error();
        for (const char* v : Server_variables) qputenv(v, QByteArray::fromStdString(service_.base_url()));
        Reset_records();
        popups_ = std::make_unique<Recording_popups>();
        ASSERT_EQ(Startup(QStringLiteral(NIMBREL_PROGRAM_DIR), data_.path()), 0);
        // Set only once Startup has succeeded. A failed ASSERT leaves SetUp but TearDown still
        // runs, and it must not shut down a program that never started.
        started_ = true;

        // A first run: the settings panel asks for home, Alder Creek by ZIP.
        ASSERT_GT(Panels.PanelSettings, 0);
        SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "89442");
        ASSERT_EQ(Close_settings(), 0);
        ASSERT_TRUE(Drive([] { return Home_settled() && Conditions.No_rows == 6; })) << "home never came";
        // Pop-ups and requests of the first run are dropped, so that a test counts only what it
        // caused itself.
        popups_->shown.clear();
        service_.clear_requests();
    }

    // Downloads are aborted and the program is shut down while the service and the pop-up recorder
    // still exist; only then are those taken away.
    void TearDown() override {
        if (started_) {
            Abort_feed_downloads();
            Shutdown();
        }
        for (const char* v : Server_variables) qunsetenv(v);
        popups_.reset();
        service_.stop();
    }

    // Runs the event loop, ticking after every turn that leaves the home feed
    // idle (as the three-second timer would, only sooner), until `done` holds.
    static bool Drive(const std::function<bool()>& done, int timeout_ms = 20000) {
        // The flag is captured by reference and so lasts across the calls of the lambda: the first
        // call only looks at `done`, later ones may tick.
        bool turned = false;  // no tick before the first turn
        return Run_until(
            [&] {
                // The tick comes before `done` in the same call, so the condition already sees
                // what the tick started: a tick that sets Update_metar_flag keeps Home_settled
                // false. While a home download runs there is no tick.
                if (turned && !Flags.Update_metar_flag) Run_three_second_tick(std::time(nullptr));
                turned = true;
                return done();
            },
            timeout_ms);
    }

    void Search(const std::string& text) {
        // The answer has to be queued before Get_weather asks for it.
        popups_->prompt_answers.push_back(text);
        Get_weather();
    }

    // Counts since the last clear_requests, so a test that wants proof of a new request clears
    // first.
    bool Requested(const std::string& part) const { return service_.count_requests(part) > 0; }

    // Titles stay in the order shown and repeats are kept, so comparing with a list of one title
    // also proves that the message came only once.
    std::vector<std::string> Messages() const {
        std::vector<std::string> titles;
        for (const Recorded_popup& p : popups_->shown)
            if (p.kind == "message") titles.push_back(p.title);
        return titles;
    }

    void Expect_home() {
        EXPECT_EQ(Shown_location.Home_flag, 1);
        EXPECT_EQ(Shown_location.Zip, "89442");
        EXPECT_EQ(Flags.Search_location_flag, 0);
        EXPECT_EQ(Flags.Find_location_flag, 0);
        // The home address must survive a search unchanged, whichever place was shown in between.
        EXPECT_EQ(Home.Metar_str, service_.base_url() +
                                 "/auto/tessaly/89442?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly");
    }

    nimbrel_service::WeatherService service_;
    // A fresh folder for each test is what makes every start a first run without saved settings.
    QTemporaryDir data_;
    std::unique_ptr<Recording_popups> popups_;
    bool started_ = false;
};

}  // namespace

TEST_F(Search_outcomes, OnePlaceIsLookedUpThenShownFromItsOwnAddress) {
    Search("Port Alder, WA");
    ASSERT_TRUE(Drive([] { return Home_settled() && Conditions.No_rows == 31; }));
    // The comma and the space after it each become a "+", hence the two before WA.
    EXPECT_TRUE(Requested("getForecast?brand=tessaly&query=Port+Alder++WA"));
    EXPECT_TRUE(Requested("auto/tessaly/WA/Port_Alder.html?METAR=1"));
    EXPECT_EQ(Shown_location.City, "Port Alder");
    EXPECT_EQ(Shown_location.State, "WA");
    EXPECT_EQ(Shown_location.Home_flag, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Search_outcomes, ListThenChoiceShowsTheChosenPlace) {
    Search("alder");
    ASSERT_TRUE(Drive([] { return Search_list_open(); }));
    ASSERT_EQ(GetNumListItems(Panels.PanelList, list_panel::Places), 3);
    // Only the first 15 characters, the length of "Alderwick Cross", are compared; the rest of the
    // label is left open.
    EXPECT_EQ(GetLabelFromIndex(Panels.PanelList, list_panel::Places, 2).substr(0, 15),
              "Alderwick Cross");

    SetCtrlIndex(Panels.PanelList, list_panel::Places, 2);
    Close_list();
    ASSERT_TRUE(Drive([] { return Home_settled() && Conditions.No_rows == 9; }));
    // The chosen place is fetched by its station number, and unlike the home address this one asks
    // for no almanac.
    EXPECT_TRUE(Requested("auto/tessaly/global/stations/03657.html?METAR=1&PWS=1&5DayFct=1"));
    EXPECT_EQ(Shown_location.International, "03657");
    EXPECT_EQ(Shown_location.City, "Alderwick Cross");
    EXPECT_EQ(Shown_location.Home_flag, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Search_outcomes, ListThenCancelReturnsHome) {
    Search("alder");
    ASSERT_TRUE(Drive([] { return Search_list_open(); }));
    // Cleared while the list is open, so the home request found below can only have followed the
    // cancel.
    service_.clear_requests();
    Cancel_list();
    ASSERT_TRUE(Drive([] { return Home_settled(); }));
    EXPECT_TRUE(Requested("auto/tessaly/89442?"));
    EXPECT_FALSE(Search_list_open()) << "the list is not shown again";
    Expect_home();
    EXPECT_EQ(Conditions.No_rows, 6);
}

TEST_F(Search_outcomes, UnresolvedSearchesTellTheUserOnceAndReturnHome) {
    struct Case {
        const char* text;
        const char* query;
        const char* title;
    };
    const Case cases[] = {
        {"Atlantis", "Atlantis", "City Error"},
        {"Kansas", "Kansas", "Region Error"},
        {"server error", "server+error", "Server Error"},
    };
    for (const Case& c : cases) {
        // Messages returns everything recorded, so the titles of the previous case must go first.
        popups_->shown.clear();
        Search(c.text);
        ASSERT_TRUE(Drive([] { return Home_settled(); })) << c.text;
        // More ticks: a failed search is not sent again.
        Drive([] { return false; }, 400);
        // The drive before this has a condition that never holds, so it ticks for its whole 400 ms
        // and its false result is ignored. A search sent again in that time would make the count
        // 2.
        EXPECT_EQ(service_.count_requests(std::string("query=") + c.query), 1) << c.text;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.title}) << c.text;
        Expect_home();
    }
}

TEST_F(Search_outcomes, BackHomeButtonFetchesTheHomeFeedAfterASearch) {
    Search("Port Alder, WA");
    ASSERT_TRUE(Drive([] { return Home_settled() && Conditions.No_rows == 31; }));
    service_.clear_requests();

    // The click goes through the button's own slot, so the handler connected to it is tested too.
    // The wait then needs the row count to fall from 31 to 6.
    QMetaObject::invokeMethod(Ctrl(Panels.PanelLive, live_panel::Back_home), "click");
    ASSERT_TRUE(Drive([] { return Home_settled() && Conditions.No_rows == 6; }));
    EXPECT_TRUE(Requested("auto/tessaly/89442?"));
    Expect_home();
}

TEST_F(Search_outcomes, SearchBoxOnTheToolbarStartsASearch) {
    auto* box = qobject_cast<QLineEdit*>(Ctrl(Panels.PanelMenu, menu_panel::Search_box));
    ASSERT_NE(box, nullptr);
    box->setText(QStringLiteral("Port Alder, WA"));
    // Emitting the signal stands in for the Enter key and needs no keyboard focus.
    Q_EMIT box->returnPressed();
    ASSERT_TRUE(Drive([] { return Home_settled() && Conditions.No_rows == 31; }));
    EXPECT_TRUE(Requested("getForecast?brand=tessaly&query=Port+Alder++WA"));
    EXPECT_EQ(Shown_location.City, "Port Alder");
}

// Every byte of the search text that could end the query, add a parameter or
// break the request line reaches the service percent-encoded, text as UTF-8;
// the "+" separators stay. The service does not know any of these places:
// each search ends once, with its pop-up, back home.
TEST_F(Search_outcomes, SearchTextsReachTheServiceEncoded) {
    struct Case {
        QString typed;
        const char* query;
    };
    // In "50% off" the percent sign becomes %25 and the space "+". A typed "+" passes through as
    // it is, so "a+b" is sent just as "a b" would be. The u-umlaut is the two bytes C3 BC in UTF-8
    // and gives %C3%BC.
    const Case cases[] = {
        {QStringLiteral("50% off"), "50%25+off"},
        {QStringLiteral("a#b"), "a%23b"},
        {QStringLiteral("a&b=c"), "a%26b%3Dc"},
        {QStringLiteral("where? here"), "where%3F+here"},
        {QStringLiteral("a+b"), "a+b"},
        {QStringLiteral("say \"hi\""), "say+%22hi%22"},
        {QStringLiteral("x|y{z<"), "x%7Cy%7Bz%3C"},
        {QString::fromUtf8("Z\xC3\xBCrich"), "Z%C3%BCrich"},
        {QString::fromUtf8("\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"),
         "%CE%91%CE%B8%CE%AE%CE%BD%CE%B1"},
    };
    auto* box = qobject_cast<QLineEdit*>(Ctrl(Panels.PanelMenu, menu_panel::Search_box));
    ASSERT_NE(box, nullptr);
    const std::string search_path = "/cgi-bin/findweather/getForecast?brand=tessaly&query=";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        service_.clear_requests();
        popups_->shown.clear();
        box->setText(c.typed);
        Q_EMIT box->returnPressed();
        ASSERT_TRUE(Drive([] { return Home_settled(); }));
        std::vector<std::string> searches;
        for (const auto& r : service_.requests())
            if (r.target.rfind(search_path, 0) == 0) searches.push_back(r.target);
        // Whole targets are compared, so a text cut at "#" or an extra parameter after "&" would
        // show, as would a second search.
        EXPECT_EQ(searches, std::vector<std::string>{search_path + c.query});
        EXPECT_EQ(Messages(), std::vector<std::string>{"City Error"});
        Expect_home();
    }
}

// An answer that breaks off leaves the file and the table as they were, and
// the home feed is fetched again at the next tick. (The network layer may
// itself send a request again once after a reset, so the fault lasts until
// the download has ended.)
TEST_F(Search_outcomes, BrokenOffAnswersKeepTheTableAndAreFetchedAgain) {
    const std::string home_path = "auto/tessaly/89442?METAR=1";
    for (const Fault fault : {Fault::Truncated, Fault::Reset}) {
        SCOPED_TRACE(nimbrel_service::fault_name(fault));
        const std::string before = Read_bytes(Feed_file("metar.txt"));
        // Rows count from 1, so with six rows these are the first and the last.
        const std::string first_id = Conditions.MesoData[1].id.str(), last_id = Conditions.MesoData[6].id.str();
        service_.clear_requests();
        service_.add_fault(fault, home_path, 0);

        Update_metar();
        // Run_until and not Drive: without ticks nothing starts the retry, so the error flag and
        // the untouched table can be checked before the tick is made by hand below.
        Run_until([] { return !Flags.Update_metar_flag; }, 5000);
        service_.clear_faults();
        const int faulted = service_.count_requests(home_path);
        EXPECT_GE(faulted, 1);
        EXPECT_EQ(Read_bytes(Feed_file("metar.txt")), before);
        EXPECT_EQ(Conditions.No_rows, 6);
        EXPECT_EQ(Conditions.MesoData[1].id, first_id);
        EXPECT_EQ(Conditions.MesoData[6].id, last_id);
        EXPECT_EQ(Flags.Metar_err, 1);

        Run_three_second_tick(std::time(nullptr));
        EXPECT_EQ(Flags.Update_metar_flag, 1) << "fetched again at the next tick";
        ASSERT_TRUE(Drive([] { return Home_settled(); }));
        // The count is relative because the number of faulted requests may vary; the retry must
        // add exactly one.
        EXPECT_EQ(service_.count_requests(home_path), faulted + 1);
        EXPECT_EQ(Conditions.No_rows, 6);
    }
}
