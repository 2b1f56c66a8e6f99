// Advisories from the sample service through the real program: the service's
// level for the home place goes from 0 to 4 and back, and the status strip's
// icon and text, the local advisories text and the notifications follow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "alerts/ui/alert_controls.h"
#include "alerts/ui/alert_outputs.h"
#include "alerts/ui/alerts.h"
#include "app/ui/feeds.h"
#include "app/ui/scheduler.h"
#include "app/ui/startup.h"
#include "app/ui/views.h"
#include "feed/records.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "tray/tray_rules.h"
#include "service/weather_service.h"
#include "support/event_wait.h"
#include "support/recording_popups.h"

namespace {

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

class Advisory_levels : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(service_.start()) << service_.error();
        service_.set_advisory_level(0, "alder_creek");
        for (const char* v : Server_variables)
            qputenv(v, QByteArray::fromStdString(service_.base_url()));
        Reset_records();
        Reset_alert_state();
        Tray_data.Tray_flag = 0;
        popups_ = std::make_unique<Recording_popups>();
        ASSERT_EQ(Startup(QStringLiteral(NIMBREL_PROGRAM_DIR), data_.path()), 0);
        started_ = true;
        Install_alert_outputs(&outputs_);
        SetCtrlVal(Panels.PanelSettings, settings_panel::Zip, "89442");
        ASSERT_EQ(Close_settings(), 0);
        ASSERT_TRUE(Advisories_done()) << "the first advisories never came";
    }

    void TearDown() override {
        Install_alert_outputs(nullptr);
        if (started_) {
            Abort_feed_downloads();
            Shutdown();
        }
        for (const char* v : Server_variables) qunsetenv(v);
        popups_.reset();
        service_.stop();
    }

    // Ticks until an advisory download has been asked for and has completed.
    bool Advisories_done() {
        service_.clear_requests();
        Update_warning();
        return Run_until(
            [this] {
                if (!Flags.Update_metar_flag) Run_three_second_tick(std::time(nullptr));
                return !Flags.Update_warning_flag && service_.count_requests("Warning=1") > 0;
            },
            20000);
    }

    static std::string Icon() {
        auto* label = qobject_cast<QLabel*>(Ctrl(Panels.PanelStatus,
                                                 status_strip::Warning_picture));
        return label ? label->property("icon_file").toString().toStdString() : "";
    }
    // Shows `view` and, when NIMBREL_SHOT_DIR is set, keeps a picture of the
    // main window there (for looking at the views by eye).
    static void Save_view_picture(int view, const char* file) {
        MenuCallback(view);
        QApplication::processEvents();
        const QString dir = qEnvironmentVariable("NIMBREL_SHOT_DIR");
        if (dir.isEmpty()) return;
        QApplication::processEvents();
        EXPECT_TRUE(Panel_widget(Panels.PanelMenu)->grab().save(QDir(dir).filePath(file))) << file;
    }
    static std::string Text() { return GetCtrlString(Panels.PanelStatus,
                                                     status_strip::Warning_text); }

    nimbrel_service::WeatherService service_;
    QTemporaryDir data_;
    std::unique_ptr<Recording_popups> popups_;
    Recorded_notes outputs_;
    bool started_ = false;
};

}  // namespace

TEST_F(Advisory_levels, StatusFollowsTheServiceFromNoneToWarningAndBack) {
    EXPECT_EQ(Alerts.Warning_flag, 0);
    EXPECT_EQ(Text(), "No Advisories");
    EXPECT_EQ(Icon(), "alert_gray.ico");

    service_.set_advisory_level(4, "alder_creek");
    ASSERT_TRUE(Advisories_done());
    EXPECT_EQ(Alerts.Warning_flag, 4);
    EXPECT_EQ(Text(), "Tornado Warning,...,...");
    EXPECT_EQ(Icon(), "alert_red.ico");
    EXPECT_NE(GetCtrlString(Panels.PanelWarning, warning_panel::Text).find("TAKE COVER NOW!"),
              std::string::npos);
    Save_view_picture(View_warning, "advisory_view.png");
    Save_view_picture(View_alarm, "alarm_panel.png");
    ASSERT_TRUE(Advisories_done());  // level 4 again: no second notification

    service_.set_advisory_level(0, "alder_creek");
    ASSERT_TRUE(Advisories_done());
    EXPECT_EQ(Alerts.Warning_flag, 0);
    EXPECT_EQ(Text(), "No Advisories");
    EXPECT_EQ(Icon(), "alert_gray.ico");
    EXPECT_EQ(outputs_.notes,
              std::vector<std::string>{"Weather advisory: Tornado Warning,...,..."});
}

// With a warning in force, each way the advisory download can go wrong, once:
// an answer that never came keeps the warning (the kept file is read again), a
// body that came is read as it is, an answer without a byte is asked again at
// the next tick, and the window keeps answering throughout. The sanitizer build reads and parses the 10 MB
// answer about 30 times slower than a release build (14 ms there, see
// advisory_parse_bench), hence the generous bound.
TEST_F(Advisory_levels, DownloadFaultsKeepOrReplaceTheWarningAndNeverHoldTheWindow) {
    using nimbrel_service::Fault;
    const struct {
        Fault fault;
        int level;  // after the faulty download
    } cases[] = {
        {Fault::Slow, 4},      {Fault::Reset, 4},       {Fault::Stall, 4},
        {Fault::Truncated, 4}, {Fault::Oversized, 4},   {Fault::Empty, 4},
        {Fault::Garbage, 0},   {Fault::ServerError, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nimbrel_service::fault_name(c.fault));
        service_.set_advisory_level(4, "alder_creek");
        ASSERT_TRUE(Advisories_done());
        ASSERT_EQ(Alerts.Warning_flag, 4);

        service_.add_fault(c.fault, "Warning=1", 1);
        QElapsedTimer gap;
        qint64 longest = 0;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longest = std::max(longest, gap.restart());
        });
        gap.start();
        probe.start(10);
        ASSERT_TRUE(Advisories_done());
        probe.stop();
        service_.clear_faults();
        EXPECT_EQ(Alerts.Warning_flag, c.level);
        if (c.level) {
            EXPECT_EQ(Text().rfind("Tornado Warning,...,...", 0), 0u) << Text();
            EXPECT_LE(Text().size(), 79u);
        } else {
            EXPECT_EQ(Text(), "No Advisories");
        }
        EXPECT_LT(longest, 2000) << "the window waited " << longest << " ms";
    }
}

// An advisory answer that breaks off after its first line (before any
// "WarningType:") leaves the kept file and everything shown from it: the
// warning stays in force without a blink, and the next whole answer, at the
// same level, notifies nobody again.
TEST_F(Advisory_levels, AnAnswerThatBreaksOffChangesNothing) {
    service_.set_advisory_level(4, "alder_creek");
    ASSERT_TRUE(Advisories_done());
    ASSERT_EQ(Alerts.Warning_flag, 4);

    service_.add_fault(nimbrel_service::Fault::Broken, "Warning=1", 1);
    ASSERT_TRUE(Advisories_done());
    EXPECT_EQ(Alerts.Warning_flag, 4);
    EXPECT_EQ(Icon(), "alert_red.ico");
    EXPECT_EQ(Text(), "Tornado Warning,...,...");

    ASSERT_TRUE(Advisories_done());
    EXPECT_EQ(Alerts.Warning_flag, 4);
    EXPECT_EQ(outputs_.notes,
              std::vector<std::string>{"Weather advisory: Tornado Warning,...,..."});
}
