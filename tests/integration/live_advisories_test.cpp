// The program's advisories from the live gateway, both in this process: the
// gateway (its clock in the test's hands) over HTTP against the recorded
// sources on loopback, the program's own downloads, parser, status strip
// and notifications. A recorded tornado warning makes the indicator red and
// notifies once; with the warning in force, every fault of the alerts source
// keeps it shown: while the kept answer is young the gateway gives it, later
// it cuts its answer short, which the program takes as no answer at all.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "alerts/ui/alert_controls.h"
#include "alerts/ui/alert_outputs.h"
#include "alerts/ui/alerts.h"
#include "app/ui/feeds.h"
#include "app/ui/startup.h"
#include "app/ui/views.h"
#include "feed/records.h"
#include "feed/ui/settings_controls.h"
#include "live/curl_upstream.h"
#include "live/gateway_server.h"
#include "live/gateway_settings.h"
#include "live/live_weather.h"
#include "live/testing/fake_upstream.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "support/event_wait.h"
#include "support/recording_popups.h"

namespace {

using nimbrel_live_testing::Fault;

const char* const Server_variables[] = {"NIMBREL_FEED_SERVER",        "NIMBREL_MAP_SERVER",
                                        "NIMBREL_ICON_SERVER",        "NIMBREL_RADAR_SERVER",
                                        "NIMBREL_BRAND_STORE_SERVER", "NIMBREL_BRAND_WEB_SERVER",
                                        "NIMBREL_STREET_MAP_SERVER"};

class Recorded_notes : public Alert_outputs {
public:
    bool Play(const std::string&) override { return true; }
    bool Start(const std::string&) override { return true; }
    bool Notify(const std::string& title, const std::string& text) override {
        notes.push_back(title + ": " + text);
        return true;
    }
    std::vector<std::string> notes;
};

class Live_advisories : public testing::Test {
protected:
    void SetUp() override {
        upstream_.set_stall_ms(3000);
        ASSERT_TRUE(upstream_.start());
        nimbrel_live::GatewaySettings settings;
        settings.geocoding_base = settings.forecast_base = settings.reports_base = settings.points_base =
            settings.alerts_base = settings.archive_base = upstream_.base_url();
        nimbrel_live::CurlSettings curl;
        curl.user_agent = nimbrel_live::user_agent();
        curl.timeout = std::chrono::milliseconds(1500);
        curl_ = std::make_unique<nimbrel_live::CurlUpstream>(curl);
        weather_ = std::make_unique<nimbrel_live::LiveWeather>(settings, *curl_, [this] { return now_; });
        server_ = std::make_unique<nimbrel_live::GatewayServer>(*weather_);
        ASSERT_TRUE(server_->start(0));
        const std::string base = "http://127.0.0.1:" + std::to_string(server_->port());
        weather_->set_own_address(base);
        for (const char* v : Server_variables) qputenv(v, QByteArray::fromStdString(base));

        Reset_records();
        Reset_alert_state();
        popups_ = std::make_unique<Recording_popups>();
        ASSERT_EQ(Startup(QStringLiteral(NIMBREL_PROGRAM_DIR), data_.path()), 0);
        started_ = true;
        Install_alert_outputs(&outputs_);
        // Port Alder, WA, whose recorded alerts hold a tornado warning.
        SetCtrlVal(Panels.PanelSettings, settings_panel::City, "Port Alder");
        SetCtrlVal(Panels.PanelSettings, settings_panel::State, "WA");
        SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "");
        ASSERT_EQ(Close_settings(), 0);
    }

    void TearDown() override {
        Install_alert_outputs(nullptr);
        if (started_) {
            Abort_feed_downloads();
            Shutdown();
        }
        for (const char* v : Server_variables) qunsetenv(v);
        popups_.reset();
        server_->stop();
        upstream_.stop();
    }

    // Asks for the advisories and waits for the program to have read them.
    // (No three-second tick meanwhile: after an answer that did not come the
    // tick would ask again at once.)
    bool Advisories_done() {
        // One under way (the start's) ends first.
        if (!Run_until([] { return !Flags.Update_warning_flag; }, 20000)) return false;
        Update_warning();
        return Run_until([] { return !Flags.Update_warning_flag; }, 20000);
    }

    static std::string Icon() {
        auto* label = qobject_cast<QLabel*>(Ctrl(Panels.PanelStatus,
                                                 status_strip::Warning_picture));
        return label ? label->property("icon_file").toString().toStdString() : "";
    }
    static std::string Text() { return GetCtrlString(Panels.PanelStatus,
                                                     status_strip::Warning_text); }

    // The recorded sources on the test's clock: their report and advisory
    // times move with it.
    nimbrel_live_testing::FakeUpstream upstream_{nimbrel_live_testing::default_recorded_folder(),
                                                 [this] { return now_; }};
    std::time_t now_ = std::time(nullptr);
    std::unique_ptr<nimbrel_live::CurlUpstream> curl_;
    std::unique_ptr<nimbrel_live::LiveWeather> weather_;
    std::unique_ptr<nimbrel_live::GatewayServer> server_;
    QTemporaryDir data_;
    std::unique_ptr<Recording_popups> popups_;
    Recorded_notes outputs_;
    bool started_ = false;
};

TEST_F(Live_advisories, ATornadoWarningIsRedAndNotifiedOnce) {
    ASSERT_TRUE(Advisories_done());
    EXPECT_EQ(Alerts.Warning_flag, 4);
    EXPECT_EQ(Icon(), "alert_red.ico");
    // The tornado warning, the flood watch and the special weather statement
    // in force; the wind advisory has ended.
    EXPECT_EQ(Text(), "Tornado Warning,...,...");
    const std::string shown = GetCtrlString(Panels.PanelWarning, warning_panel::Text);
    EXPECT_NE(shown.find("Warning Description: Tornado Warning"), std::string::npos) << shown;
    EXPECT_NE(shown.find("TAKE COVER NOW!"), std::string::npos);
    EXPECT_EQ(shown.find("Wind Advisory"), std::string::npos);
    now_ += 5 * 60;
    ASSERT_TRUE(Advisories_done());
    EXPECT_EQ(outputs_.notes, std::vector<std::string>{"Weather advisory: Tornado Warning,...,..."});
}

TEST_F(Live_advisories, EveryFaultOfTheSourceKeepsTheWarningShown) {
    const Fault faults[] = {Fault::Stall, Fault::Throttled, Fault::ServerError, Fault::Garbage, Fault::Empty};
    for (const Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        // A good answer, past any back-off of the fault before.
        upstream_.clear();
        now_ += 2 * 3600;
        ASSERT_TRUE(Advisories_done());
        ASSERT_EQ(Alerts.Warning_flag, 4);

        upstream_.set_fault("alerts", fault);
        // Younger than an hour: the kept answer.
        now_ += 3 * 60;
        int asked = upstream_.requests("alerts");
        ASSERT_TRUE(Advisories_done());
        EXPECT_EQ(upstream_.requests("alerts"), asked + 1) << "the fault met a request (kept)";
        EXPECT_EQ(Alerts.Warning_flag, 4);
        EXPECT_EQ(Icon(), "alert_red.ico");
        EXPECT_EQ(Text(), "Tornado Warning,...,...");

        // Nothing young enough kept: the answer is cut short.
        now_ += 2 * 3600;
        asked = upstream_.requests("alerts");
        ASSERT_TRUE(Advisories_done());
        EXPECT_EQ(upstream_.requests("alerts"), asked + 1) << "the fault met a request";
        EXPECT_EQ(Alerts.Warning_flag, 4);
        EXPECT_EQ(Icon(), "alert_red.ico");
        EXPECT_EQ(Text(), "Tornado Warning,...,...");
    }
    EXPECT_EQ(outputs_.notes.size(), 1u) << "the warning never went away";
}

// A place abroad has no advisories of the service: "No Advisories", and no
// request for them.
TEST_F(Live_advisories, APlaceAbroadHasNone) {
    ASSERT_EQ(Settings_menu_callback(), 0);
    SetCtrlVal(Panels.PanelSettings, settings_panel::City, "");
    SetCtrlVal(Panels.PanelSettings, settings_panel::State, "");
    SetCtrlVal(Panels.PanelSettings, settings_panel::International, "Alderwick_Cross-GB");
    ASSERT_EQ(Close_settings(), 0);
    const int asked = upstream_.requests("alerts");
    ASSERT_TRUE(Advisories_done());
    EXPECT_EQ(Alerts.Warning_flag, 0);
    EXPECT_EQ(Text(), "No Advisories");
    EXPECT_EQ(Icon(), "alert_gray.ico");
    EXPECT_EQ(upstream_.requests("alerts"), asked);
}

}  // namespace
