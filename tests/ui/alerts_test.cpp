// Advisories and alarms on the real panels: the advisory completion with its
// status text, icon, text box, sound and notification; the tray request; the
// alarms panel's settings, evaluation, sounds and programs.
#include "alerts/ui/alerts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "alerts/ui/alert_controls.h"
#include "alerts/ui/alert_outputs.h"
#include "app/ui/shell_state.h"
#include "app/ui/views.h"
#include "base/data_dirs.h"
#include "feed/parameters.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"
#include "tray/tray_rules.h"
#include "shell_fixture.h"

namespace {

namespace ap = alarm_panel;

// Takes the place of the real sounds, programs and notifications, so a test can read what would
// have been played, started or announced. A notification is kept as title and text joined by ": ",
// which is the form the expected strings below have.
class Recording_outputs : public Alert_outputs {
public:
    // push_back returns nothing, so the comma operator supplies the result: the caller is told
    // that the output succeeded.
    bool Play(const std::string& f) override { return plays.push_back(f), true; }
    bool Start(const std::string& f) override { return starts.push_back(f), true; }
    bool Notify(const std::string& t, const std::string& text) override {
        return notes.push_back(t + ": " + text), true;
    }
    std::vector<std::string> plays, starts, notes;
};

// Runs the started program with recorded outputs and a fixed clock. A test puts values on the
// panels or in `Conditions`, has them read and evaluated, then looks at the flags, the status
// strip and `out_`.
class Alerts_ui : public Shell_test {
protected:
    void SetUp() override {
        Shell_test::SetUp();
        // The alert state and `Tray_data` are globals that outlive a test, so both are reset
        // before the program starts on them.
        Reset_alert_state();
        Tray_data.Tray_flag = 0;
        ASSERT_EQ(Start(), 0);
        // Installed after Start, so `out_` holds only what the test itself brings about, nothing
        // from start-up.
        Install_alert_outputs(&out_);
        // Minute 7 matters: it is no multiple of 5, so the sound test can tell a first parse from
        // a due minute.
        Clock.Yyyy = 2026, Clock.Month = 12, Clock.Day = 15, Clock.Hour = 10, Clock.Minute = 7;
    }
    void TearDown() override {
        // `out_` is a member of the fixture and dies with it, so it is taken out first, while it
        // still exists; otherwise the installed pointer would dangle.
        Install_alert_outputs(nullptr);
        Shell_test::TearDown();
    }
    // Plays the part of a finished advisory download: the body goes into warning.txt, `has_types`
    // into the flag that says whether the body holds advisory types, and then the completion runs.
    // The file is closed before that so the whole body is on disk when it is read. A failed ASSERT
    // here leaves only this function; the calling test goes on.
    void Answer(const char* body, int has_types) {
        QFile f(Data_file("warning.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(body);
        f.close();
        Flags.Process_warning_flag = has_types;
        Update_warning_data();
    }
    static std::string Status(const char* name) { return GetCtrlString(Panels.PanelStatus, name); }
    // Compares the file name kept in the label's `icon_file` property, not pixels. A control that
    // is missing or is no QLabel gives "", which matches no expected icon.
    static std::string Icon(const char* name) {
        auto* label = qobject_cast<QLabel*>(Ctrl(Panels.PanelStatus, name));
        return label ? label->property("icon_file").toString().toStdString() : "";
    }
    // What assistive technology hears of a control: its name, then its description.
    static std::string Said(int panel, const std::string& name) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Ctrl(panel, name.c_str()));
        if (!iface) return "<no interface>";
        return (iface->text(QAccessible::Name) + " | " + iface->text(QAccessible::Description))
            .toStdString();
    }
    // Only puts the value on the alarms panel. The tests that depend on the alarm settings call
    // Get_alarm_settings afterwards to have them read.
    static void Set(const std::string& name, const QVariant& v) {
        SetCtrlVal(Panels.PanelAlarm, name.c_str(), v);
    }
    Recording_outputs out_;
};

// Two advisories, the milder first. The level must come from the tornado (4, red icon) although
// the status text names the fog and marks the rest with ",...". The HTML comment and the
// WarningType lines must not reach the text box, while the free line after TOR must.
constexpr const char* Tornado_and_fog =
    "<!-- hidden -->\nWarningType:FOG\nWarningMsg:\nWarningDesc:Dense Fog\n"
    "WarningType:TOR\nTake cover now.\n";

TEST_F(Alerts_ui, AdvisoryLevelShowsInTheStatusStripAndNotifiesOncePerRise) {
    EXPECT_EQ(Icon(status_strip::Warning_picture), "alert_gray.ico");  // from start-up
    Answer(Tornado_and_fog, 1);
    EXPECT_EQ(Alerts.Warning_flag, 4);
    EXPECT_EQ(Status(status_strip::Warning_text), "Dense Fog Advisory,...");
    EXPECT_EQ(Icon(status_strip::Warning_picture), "alert_red.ico");
    EXPECT_EQ(GetCtrlString(Panels.PanelWarning, warning_panel::Text),
              "Warning Message:\nWarning Description: Dense Fog\nTake cover now.");
    // The level stays at 4, so the list of notifications still has its single entry.
    Answer(Tornado_and_fog, 1);  // the same level again
    EXPECT_EQ(out_.notes, std::vector<std::string>{"Weather advisory: Dense Fog Advisory,..."});

    Answer("<p>No advisories</p>\n", 0);
    EXPECT_EQ(Alerts.Warning_flag, 0);
    EXPECT_EQ(Status(status_strip::Warning_text), "No Advisories");
    EXPECT_EQ(GetCtrlString(Panels.PanelWarning, warning_panel::Text), "No Advisories");
    EXPECT_EQ(Icon(status_strip::Warning_picture), "alert_gray.ico");
    // Falling from 4 to 0 is no rise: the count stays at 1.
    EXPECT_EQ(out_.notes.size(), 1u);

    // A body the watch marked but that holds no type (a stale file) is none too.
    Answer("nothing here\n", 1);
    EXPECT_EQ(Status(status_strip::Warning_text), "No Advisories");
}

// With the main window hidden, a rise from none to TOW sets the request, the same level again
// leaves it alone, and a fall to none withdraws it. With the window shown, even a rise to TOR sets
// nothing.
TEST_F(Alerts_ui, TrayRequestFollowsLevelChangesWithTheWindowHiddenOrShown) {
    HidePanel(Panels.PanelMenu);
    Answer("WarningType:TOW\n", 1);
    EXPECT_EQ(Icon(status_strip::Warning_picture), "alert_amber.ico");
    EXPECT_EQ(Tray_data.Tray_flag, 1);
    Tray_data.Tray_flag = 0;  // the tray menu cleared it
    Answer("WarningType:TOW\n", 1);
    EXPECT_EQ(Tray_data.Tray_flag, 0);
    // Set by hand, because the step before left it at 0 and the withdrawal could not be seen
    // otherwise.
    Tray_data.Tray_flag = 1;
    Answer("", 0);
    EXPECT_EQ(Tray_data.Tray_flag, 0);
    DisplayPanel(Panels.PanelMenu);
    Answer("WarningType:TOR\n", 1);
    EXPECT_EQ(Tray_data.Tray_flag, 0);
}

// HEA uses slot 2 and TOR slot 4. The .WAV file goes to Play; the other path goes to Start in one
// piece, blanks included.
TEST_F(Alerts_ui, AdvisorySoundAtTheFirstParseAndInDueMinutesOncePerMinute) {
    Set(Slot_ctrl(ap::Advisory_on, 2), 1);
    Set(Slot_ctrl(ap::Advisory_file, 2), "/sounds/Bell.WAV");
    Set(Slot_ctrl(ap::Advisory_file, 4), "/opt/my alarm/run it");
    Set(Slot_ctrl(ap::Advisory_on, 4), 1);
    Set(ap::Interval, 5);
    Get_alarm_settings();
    Answer("WarningType:HEA\n", 1);  // first parse, minute 7
    // With an interval of 5, minute 7 is not due (7 mod 5 is 2). The call before sounded only
    // because it was the first parse.
    Answer("WarningType:HEA\n", 1);  // not due
    EXPECT_EQ(out_.plays, std::vector<std::string>{"/sounds/Bell.WAV"});
    // 10 is a multiple of 5, so the next parse sounds; the one after it falls in the same minute
    // and must stay silent.
    Clock.Minute = 10;
    Answer("WarningType:TOR\n", 1);
    Answer("WarningType:TOR\n", 1);  // parsed again in the same minute
    EXPECT_EQ(out_.starts, std::vector<std::string>{"/opt/my alarm/run it"});
    EXPECT_EQ(out_.plays.size(), 1u);
}

TEST_F(Alerts_ui, AlarmPanelFiresListsAndStartsOncePerSlot) {
    Conditions.No_rows = 4;
    for (int row = 1; row <= 4; ++row) {
        // Row 1 is the live station and stays in range at 70. Only the other rows, at 120, exceed
        // the maximum of 100, so slot 2 can fire only if its scope takes them in.
        Conditions.MesoData[row].temp = row == 1 ? 70.0f : 120.0f;
        Conditions.MesoData[row].temp_f = Conditions.MesoData[row].temp;
        Conditions.MesoData[row].wind = 5.0f;
    }
    Conditions.Live_station_no = 1;
    Set(Slot_ctrl(ap::Parameter, 2), Param_temperature);
    Set(Slot_ctrl(ap::Scope, 2), 1);
    Set(Slot_ctrl(ap::Min, 2), 0.0);
    Set(Slot_ctrl(ap::Max, 2), 100.0);
    Set(Slot_ctrl(ap::File, 2), "/usr/bin/alarm \"x\"");
    // The wind of 5 is below this slot's maximum of 100: slot 3 is set up but must stay quiet,
    // with its lamp dark and no program started.
    Set(Slot_ctrl(ap::Parameter, 3), Param_wind_speed);
    Set(Slot_ctrl(ap::Max, 3), 100.0);
    Get_alarm_settings();
    // The test gave slot 3 no file, yet after the read its field shows the full path of chirp.wav
    // in the program's sounds folder.
    EXPECT_EQ(GetCtrlString(Panels.PanelAlarm, Slot_ctrl(ap::File, 3).c_str()),
              Join_path(Join_path(Dirs.Directory_name.str(), "sounds"), "chirp.wav"));

    Alarm_update();
    EXPECT_EQ(Alerts.Alarm_flag, 1);
    EXPECT_EQ(Status(status_strip::Alarm_text), "Alarms: Temperature");
    EXPECT_EQ(Icon(status_strip::Alarm_picture), "alert_red.ico");
    EXPECT_TRUE(Ctrl(Panels.PanelAlarm, Slot_ctrl(ap::Led, 2).c_str())->property("lit").toBool());
    EXPECT_FALSE(Ctrl(Panels.PanelAlarm, Slot_ctrl(ap::Led, 3).c_str())->property("lit").toBool());
    EXPECT_EQ(out_.starts, std::vector<std::string>{"/usr/bin/alarm \"x\""});
    EXPECT_EQ(Tray_data.Tray_flag, 1);
    // Cleared so that a request raised by the second evaluation would show.
    Tray_data.Tray_flag = 0;
    Alarm_update();  // still firing: no new request, no new notification
    EXPECT_EQ(Tray_data.Tray_flag, 0);
    EXPECT_EQ(out_.notes, std::vector<std::string>{"Weather alarm: Alarms: Temperature"});

    Set(ap::Notify, 0);
    // Only `temp` drops to 50; `temp_f` stays at 120 and the alarm still has to clear.
    for (int row = 2; row <= 4; ++row) Conditions.MesoData[row].temp = 50.0f;
    Get_alarm_settings();
    Alarm_update();
    EXPECT_EQ(Status(status_strip::Alarm_text), "No Alarms");
    EXPECT_EQ(Icon(status_strip::Alarm_picture), "alert_gray.ico");
    EXPECT_EQ(Tray_data.Tray_flag, 1);  // cleared alarms raise the request too
}

// The pictures' colours in words, following the advisories and alarms.
TEST_F(Alerts_ui, StatusPicturesAndLampsSayTheirStateInWords) {
    EXPECT_EQ(Said(Panels.PanelStatus, status_strip::Warning_picture),
              "Advisories | No advisories");
    EXPECT_EQ(Said(Panels.PanelStatus, status_strip::Alarm_picture), "Alarms | No alarms");
    EXPECT_EQ(Said(Panels.PanelAlarm, Slot_ctrl(ap::Led, 2)), "Alarm 2 | Alarm 2 quiet");

    Answer("WarningType:TOR\n", 1);
    EXPECT_EQ(Said(Panels.PanelStatus, status_strip::Warning_picture),
              "Advisories | Advisory: Tornado Warning");
    Conditions.No_rows = 1;
    Conditions.MesoData[1].temp = Conditions.MesoData[1].temp_f = 120.0f;  // above the range: fires
    Conditions.Live_station_no = 1;
    Set(Slot_ctrl(ap::Parameter, 2), Param_temperature);
    Set(Slot_ctrl(ap::Max, 2), 100.0);
    Get_alarm_settings();
    Alarm_update();
    EXPECT_EQ(Said(Panels.PanelStatus, status_strip::Alarm_picture),
              "Alarms | Alarms: Temperature");
    EXPECT_EQ(Said(Panels.PanelAlarm, Slot_ctrl(ap::Led, 2)), "Alarm 2 | Alarm 2 firing");

    Answer("", 0);
    // The temperature is still 120, so the alarm goes quiet because parameter 0 switches the slot
    // off, not because the weather changed.
    Set(Slot_ctrl(ap::Parameter, 2), 0);
    Get_alarm_settings();
    Alarm_update();
    EXPECT_EQ(Said(Panels.PanelStatus, status_strip::Warning_picture),
              "Advisories | No advisories");
    EXPECT_EQ(Said(Panels.PanelStatus, status_strip::Alarm_picture), "Alarms | No alarms");
    EXPECT_EQ(Said(Panels.PanelAlarm, Slot_ctrl(ap::Led, 2)), "Alarm 2 | Alarm 2 quiet");
}

// The test never calls Get_alarm_settings here: the click has to work from the text in the field,
// and must leave that text as it was.
TEST_F(Alerts_ui, TestButtonPlaysTheFieldAsWritten) {
    Set(Slot_ctrl(ap::Advisory_file, 1), "/home/me/Bell.WAV");
    qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelAlarm, Slot_ctrl(ap::Advisory_test, 1).c_str()))
        ->click();
    EXPECT_EQ(out_.plays, std::vector<std::string>{"/home/me/Bell.WAV"});
    EXPECT_EQ(GetCtrlString(Panels.PanelAlarm, Slot_ctrl(ap::Advisory_file, 1).c_str()),
              "/home/me/Bell.WAV");
}

TEST_F(Alerts_ui, StatusPicturesOpenTheirViews) {
    const struct {
        const char* picture;
        int view;
    } cases[] = {{status_strip::Warning_picture, View_warning},
                 {status_strip::Alarm_picture, View_alarm}};
    for (const auto& c : cases) {
        QWidget* picture = Ctrl(Panels.PanelStatus, c.picture);
        ASSERT_NE(picture, nullptr);
        // The release alone is sent, with no press before it. No button is listed as held, since
        // the left one has just come up. sendEvent returns after the handler has run, so the view
        // can be checked at once.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4),
                            picture->mapToGlobal(QPointF(4, 4)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(picture, &release);
        EXPECT_EQ(Shell_data.Menu, c.view) << c.picture;
        EXPECT_TRUE(Panel_visible(c.view == View_warning ? Panels.PanelWarning : Panels.PanelAlarm)) << c.picture;
    }
}

}  // namespace

// Every alarm setting, the advisory sounds' switches and files among them,
// evaluates the alarms again once it is committed.
TEST_F(Alerts_ui, AdvisorySoundSettingsEvaluateTheAlarms) {
    Conditions.No_rows = 1;
    Conditions.MesoData[1].temp = Conditions.MesoData[1].temp_f = 120.0f;  // above the range below: fires
    Conditions.Live_station_no = 1;
    Set(Slot_ctrl(ap::Parameter, 2), Param_temperature);
    Set(Slot_ctrl(ap::Max, 2), 100.0);
    Get_alarm_settings();  // read, not evaluated
    // The reading is already out of range, but nothing has evaluated it. This makes the click
    // below the only thing that can raise the flag.
    ASSERT_EQ(Alerts.Alarm_flag, 0);

    auto* sound_on = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelAlarm,
                                                         Slot_ctrl(ap::Advisory_on, 3).c_str()));
    ASSERT_NE(sound_on, nullptr);
    sound_on->click();
    EXPECT_EQ(Alerts.Alarm_flag, 1);
    EXPECT_EQ(Status(status_strip::Alarm_text), "Alarms: Temperature");

    // Slot 2 is switched off and read, but the flag changes only with an evaluation, which the
    // file field has to trigger.
    Set(Slot_ctrl(ap::Parameter, 2), 0);
    Get_alarm_settings();
    auto* file = qobject_cast<QLineEdit*>(Ctrl(Panels.PanelAlarm, Slot_ctrl(ap::Advisory_file,
                                                                            3).c_str()));
    ASSERT_NE(file, nullptr);
    // Emitted by hand, as Qt sends this signal when a user presses Enter or leaves the field, not
    // when code sets the text.
    emit file->editingFinished();
    EXPECT_EQ(Alerts.Alarm_flag, 0);
    EXPECT_EQ(Status(status_strip::Alarm_text), "No Alarms");
}
