// The floating balloon: what the live refresh and the alerts write into it,
// its title bar on a click and on leaving it, and its position kept through
// closing, switching it off and a restart.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "alerts/ui/alerts.h"
#include "base/data_dirs.h"
#include "feed/parameters.h"
#include "display/ui/live_panel.h"
#include "display/ui/painted_widgets.h"
#include "display/ui/readout.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panel_state.h"
#include "platform/panels.h"
#include "tray/balloon_controls.h"
#include "tray/ui/balloon.h"
#include "support/event_wait.h"

namespace {

// Checks the floating balloon panel by driving its real functions and reading back the controls,
// the window's position and its flags. Data reaches the balloon from global records: a test fills
// the alert texts or a station row, opens the panel or runs the live refresh, then compares the
// strings shown. The tests share the global panel handles, alerts and records, so these are reset
// before and after each one. Each test has its own temporary data folder, set before a panel is
// opened.
class Balloon : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Register_painted_widgets();
        Register_readout_widget();
        ASSERT_TRUE(Register_panel_bundle(QStringLiteral(NIMBREL_PROGRAM_DIR "/menu.uir")));
    }
    void SetUp() override {
        Reset_records();
        Reset_alert_state();
        data_ = std::make_unique<QTemporaryDir>();
        QDir(data_->path()).mkpath("data");
        Dirs.Directory_data = QDir(data_->path()).filePath("data").toStdString();
    }
    // The panels are discarded before the alert state and records they display are reset.
    // Assigning the result back to the handle keeps the next test from finding the number of a
    // panel that is gone.
    void TearDown() override {
        Panels.PanelBalloon = DiscardPanel(Panels.PanelBalloon);
        Panels.PanelLive = DiscardPanel(Panels.PanelLive);
        Reset_alert_state();
        Reset_records();
    }
    // Looked up from the handle on each call, because closing and recalling the balloon gives it
    // another panel. A widget pointer kept across that would dangle.
    static QWidget* Window() { return Panel_widget(Panels.PanelBalloon); }
    // geometry() leaves out the window frame, so this point can be compared with and without a
    // title bar. The frame's own corner would shift by the height of the bar.
    static QPoint Body() { return Window()->geometry().topLeft(); }
    static std::string Shown(const char* name) { return GetCtrlString(Panels.PanelBalloon, name); }

    std::unique_ptr<QTemporaryDir> data_;
};

TEST_F(Balloon, ShowsTheLiveStationTheAdvisoryAndTheAlarmsWhileLoaded) {
    Alerts.Warning_description = "Heat Advisory";
    Alerts.Alarm_message = "Alarms: Temperature";
    ASSERT_EQ(Recall_balloon_panel(), No_saved_state);
    EXPECT_EQ(Shown(balloon::Advisory), "Heat Advisory");  // the texts in force at opening
    EXPECT_EQ(Shown(balloon::Alarm), "Alarms: Temperature");

    Panels.PanelLive = LoadPanel(0, QStringLiteral("live"));
    Shown_location.City = "Copper Mesa";
    Shown_location.State = "AZ";
    Conditions.Cconds = "Haze";
    // Station rows count from 1: one row is declared, element 1 is filled and the live station
    // number is 1.
    Conditions.No_rows = 1;
    StationData& r = Conditions.MesoData[1];
    r.id = "KXYZ";
    r.time_text = "03:04:05 PM";
    r.wind_dir_name = "SSW";
    // The reading is kept twice, in Fahrenheit and as converted for display, so both are set to
    // agree.
    r.temp_f = 101.0f, r.temp = Conversion(Param_temperature, 101.0f);
    r.humidity_pct = r.humidity = 12.0f;
    r.baro_in = r.baro = 29.92f;
    r.rain_rate_in = r.rain_rate = 0.0f;
    r.wind_mph = r.wind = 15.0f;
    r.gust_mph = r.gust = 0.0f;
    Conditions.Live_station_no = 1;
    Update_live_display();
    EXPECT_EQ(Shown(balloon::Location), "Copper Mesa, AZ...Haze");
    EXPECT_EQ(Shown(balloon::Time), "03:04:05 PM");
    EXPECT_EQ(Shown(balloon::Temperature), GetCtrlString(Panels.PanelLive, "temperature"));
    EXPECT_EQ(Shown(balloon::Barometer), GetCtrlString(Panels.PanelLive, "barometer"));
    // A gust of zero adds nothing to the line, which ends after the speed and its unit.
    EXPECT_EQ(Shown(balloon::Wind), std::string("Winds from the SSW @ ") +
                                        Format_value(Param_wind_speed, 15.0f) +
                                        Unit_label(Param_wind_speed));
    r.wind = r.wind_mph = Missing_value;
    Update_live_display();
    EXPECT_EQ(Shown(balloon::Wind), "Winds from the SSW @ ---");
}

TEST_F(Balloon, AClickGivesATitleBarAndLeavingTakesItAwayWithTheBodyInPlace) {
    Apply_balloon_options(1, 0);
    ASSERT_GT(Panels.PanelBalloon, 0);
    ASSERT_TRUE(Window()->isVisible());
    EXPECT_FALSE(Balloon_title_bar_shown());
    // Moved before the body is noted, so the later comparisons start from a known place.
    Window()->move(300, 200);
    const QPoint body = Body();

    Balloon_callback(Panels.PanelBalloon, Balloon_left_click);
    EXPECT_TRUE(Balloon_title_bar_shown());
    EXPECT_TRUE(Window()->isVisible());
    EXPECT_EQ(Body(), body);
    Balloon_callback(Panels.PanelBalloon, Balloon_left_click);  // a second click changes nothing
    EXPECT_TRUE(Balloon_title_bar_shown());

    Balloon_callback(Panels.PanelBalloon, Balloon_lost_focus);
    EXPECT_FALSE(Balloon_title_bar_shown());
    EXPECT_EQ(Body(), body);
    EXPECT_EQ(GetCtrlInt(Panels.PanelBalloon, balloon::Top), body.y());  // saved on leaving
    EXPECT_EQ(GetCtrlInt(Panels.PanelBalloon, balloon::Left), body.x());
}

TEST_F(Balloon, PositionSurvivesClosingSwitchingOffAndARestart) {
    Recall_balloon_panel();
    const QPoint form_position = Body();  // never saved: the form's own place
    Panels.PanelBalloon = DiscardPanel(Panels.PanelBalloon);
    Recall_balloon_panel();
    EXPECT_EQ(Body(), form_position);

    Window()->move(420, 310);
    const QPoint moved = Body();
    Window()->close();  // its close box: saved, then discarded
    // The handle does not have to be zero when close() returns, so the event loop runs until it
    // is, for at most five seconds.
    EXPECT_TRUE(Run_until([] { return Panels.PanelBalloon == 0; }, 5000));
    // The first argument shows the balloon and the second keeps it above other windows, as the
    // flag checks here and at the end confirm.
    Apply_balloon_options(1, 1);
    EXPECT_EQ(Body(), moved);
    EXPECT_TRUE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);

    Window()->move(500, 100);
    const QPoint moved_again = Body();
    Apply_balloon_options(0, 1);  // switched off: saved, then gone
    EXPECT_EQ(Panels.PanelBalloon, 0);
    Apply_balloon_options(0, 0);  // off again with none shown: nothing to do
    EXPECT_EQ(Panels.PanelBalloon, 0);
    Apply_balloon_options(1, 0);
    EXPECT_EQ(Body(), moved_again);
    EXPECT_FALSE(Window()->windowFlags() & Qt::WindowStaysOnTopHint);
}

}  // namespace
