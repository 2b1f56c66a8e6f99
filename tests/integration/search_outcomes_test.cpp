// A location search from the "Find Weather" prompt to where it ends, run by
// the real program (start-up, three-second tick, downloads, parser, list
// window) against the sample service on a loopback port.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/config.h"
#include "app/ui/app_panels.h"
#include "app/ui/controls.h"
#include "app/ui/feeds.h"
#include "app/ui/scheduler.h"
#include "app/ui/startup.h"
#include "app/ui/views.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/ui/list_controls.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/search_list.h"
#include "service/weather_service.h"
#include "support/recording_popups.h"

namespace {

const char* const Server_variables[] = {
    "NIMBREL_FEED_SERVER",        "NIMBREL_MAP_SERVER",        "NIMBREL_ICON_SERVER",
    "NIMBREL_RADAR_SERVER",       "NIMBREL_BRAND_STORE_SERVER", "NIMBREL_BRAND_WEB_SERVER",
    "NIMBREL_STREET_MAP_SERVER"};

// The home feed is idle and settled: nothing to retry, no search pending.
bool Home_settled() {
    return !Update_metar_flag && !Metar_err && !Search_location_flag && !Search_list_open();
}

class Search_outcomes : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service_.start()) << service_.error();
        for (const char* v : Server_variables) qputenv(v, QByteArray::fromStdString(service_.base_url()));
        Reset_records();
        popups_ = std::make_unique<Recording_popups>();
        ASSERT_EQ(Startup(QStringLiteral(NIMBREL_PROGRAM_DIR), data_.path()), 0);
        started_ = true;

        // A first run: the settings panel asks for home, Alder Creek by ZIP.
        ASSERT_GT(PanelSettings, 0);
        SetCtrlVal(PanelSettings, settings_panel::Zip, "89442");
        ASSERT_EQ(Close_settings(), 0);
        ASSERT_TRUE(Drive([] { return Home_settled() && No_rows == 6; })) << "home never came";
        popups_->shown.clear();
        service_.clear_requests();
    }

    void TearDown() override {
        if (started_) {
            Abort_feed_downloads();
            Shutdown();
        }
        for (const char* v : Server_variables) qunsetenv(v);
        popups_.reset();
        service_.stop();
    }

    // Runs the event loop, ticking whenever the home feed is idle (as the
    // three-second timer would, only sooner), until `done` holds.
    static bool Drive(const std::function<bool()>& done, int timeout_ms = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeout_ms) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!Update_metar_flag) Run_three_second_tick(std::time(nullptr));
        }
        return true;
    }

    void Search(const std::string& text) {
        popups_->prompt_answers.push_back(text);
        Get_weather();
    }

    bool Requested(const std::string& part) const { return service_.count_requests(part) > 0; }

    std::vector<std::string> Messages() const {
        std::vector<std::string> titles;
        for (const Recorded_popup& p : popups_->shown)
            if (p.kind == "message") titles.push_back(p.title);
        return titles;
    }

    void Expect_home() {
        EXPECT_EQ(Home_flag, 1);
        EXPECT_EQ(Zip, "89442");
        EXPECT_EQ(Search_location_flag, 0);
        EXPECT_EQ(Find_location_flag, 0);
        EXPECT_EQ(Metar_str, service_.base_url() +
                                 "/auto/tessaly/89442?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly");
    }

    nimbrel_service::WeatherService service_;
    QTemporaryDir data_;
    std::unique_ptr<Recording_popups> popups_;
    bool started_ = false;
};

}  // namespace

TEST_F(Search_outcomes, OnePlaceIsLookedUpThenShownFromItsOwnAddress) {
    Search("Port Alder, WA");
    ASSERT_TRUE(Drive([] { return Home_settled() && No_rows == 31; }));
    EXPECT_TRUE(Requested("getForecast?brand=tessaly&query=Port+Alder++WA"));
    EXPECT_TRUE(Requested("auto/tessaly/WA/Port_Alder.html?METAR=1"));
    EXPECT_EQ(City, "Port Alder");
    EXPECT_EQ(State, "WA");
    EXPECT_EQ(Home_flag, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Search_outcomes, ListThenChoiceShowsTheChosenPlace) {
    Search("alder");
    ASSERT_TRUE(Drive([] { return Search_list_open(); }));
    ASSERT_EQ(GetNumListItems(PanelList, list_panel::Places), 3);
    EXPECT_EQ(GetLabelFromIndex(PanelList, list_panel::Places, 2).substr(0, 15), "Alderwick Cross");

    SetCtrlIndex(PanelList, list_panel::Places, 2);
    Close_list();
    ASSERT_TRUE(Drive([] { return Home_settled() && No_rows == 9; }));
    EXPECT_TRUE(Requested("auto/tessaly/global/stations/03657.html?METAR=1&PWS=1&5DayFct=1"));
    EXPECT_EQ(International, "03657");
    EXPECT_EQ(City, "Alderwick Cross");
    EXPECT_EQ(Home_flag, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(Search_outcomes, ListThenCancelReturnsHome) {
    Search("alder");
    ASSERT_TRUE(Drive([] { return Search_list_open(); }));
    service_.clear_requests();
    Cancel_list();
    ASSERT_TRUE(Drive([] { return Home_settled(); }));
    EXPECT_TRUE(Requested("auto/tessaly/89442?"));
    EXPECT_FALSE(Search_list_open()) << "the list is not shown again";
    Expect_home();
    EXPECT_EQ(No_rows, 6);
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
        popups_->shown.clear();
        Search(c.text);
        ASSERT_TRUE(Drive([] { return Home_settled(); })) << c.text;
        // More ticks: a failed search is not sent again.
        Drive([] { return false; }, 400);
        EXPECT_EQ(service_.count_requests(std::string("query=") + c.query), 1) << c.text;
        EXPECT_EQ(Messages(), std::vector<std::string>{c.title}) << c.text;
        Expect_home();
    }
}
