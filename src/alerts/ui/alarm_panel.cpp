// The alarms panel: its lists and handlers, reading its settings, and the
// alarm evaluation with what it shows.
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPalette>
#include <QSpinBox>
#include <string>

#include "alerts/advisory_indicator.h"
#include "alerts/alarm_eval.h"
#include "alerts/alarm_timing.h"
#include "alerts/severe_map.h"
#include "alerts/status_texts.h"
#include "alerts/ui/alert_controls.h"
#include "alerts/ui/alert_outputs.h"
#include "alerts/ui/alerts.h"
#include "alerts/ui/status_icons.h"
#include "alerts/ui/status_shortcuts.h"
#include "base/data_dirs.h"
#include "base/popups.h"
#include "feed/parameters.h"
#include "feed/records.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "tray/balloon_controls.h"
#include "tray/tray_rules.h"

namespace {

namespace ap = alarm_panel;

QWidget* Slot_widget(const char* prefix, int i) {
    return Ctrl(Panels.PanelAlarm, Slot_ctrl(prefix, i).c_str());
}

std::string Slot_string(const char* prefix, int i) {
    return GetCtrlString(Panels.PanelAlarm, Slot_ctrl(prefix, i).c_str());
}

std::string Chirp_file() {
    return Join_path(Join_path(Dirs.Directory_name.str(), "sounds"), "chirp.wav");
}

// The field's file, or the chirp sound written into an empty field.
std::string Sound_field(const char* prefix, int i) {
    std::string file = Slot_string(prefix, i);
    if (file.empty()) {
        file = Chirp_file();
        // The field itself is filled too, so the panel shows the file in use.
        SetCtrlVal(Panels.PanelAlarm, Slot_ctrl(prefix, i).c_str(), file.c_str());
    }
    return file;
}

// Refills the list without losing the choice: the value is read before clearing and set again
// afterwards. An item carries its parameter row as its value, not its list position, because
// entries without the alarm mark are skipped.
void Fill_parameter_list(int i) {
    const std::string name = Slot_ctrl(ap::Parameter, i);
    const QVariant kept = GetCtrlVal(Panels.PanelAlarm, name.c_str());
    ClearListCtrl(Panels.PanelAlarm, name.c_str());
    InsertListItem(Panels.PanelAlarm, name.c_str(), -1, "Off", 0);
    for (const Param_entry& p : Param_list)
        if (p.alarm) InsertListItem(Panels.PanelAlarm, name.c_str(), -1, p.name, p.row);
    SetCtrlVal(Panels.PanelAlarm, name.c_str(), kept.isValid() ? kept : QVariant(0));
    if (GetCtrlIndex(Panels.PanelAlarm, name.c_str()) < 0) SetCtrlIndex(Panels.PanelAlarm,
                                                                        name.c_str(), 0);
}

// Items get the values 0, 1, 2 in label order, so value and position agree: "All stations" is 1 in
// the scope list. The earlier value is kept across the refill.
void Fill_ring(int panel, const char* name, std::initializer_list<const char*> labels) {
    const QVariant kept = GetCtrlVal(panel, name);
    ClearListCtrl(panel, name);
    int value = 0;
    for (const char* label : labels) InsertListItem(panel, name, -1, label, value++);
    SetCtrlVal(panel, name, kept.isValid() ? kept : QVariant(0));
    if (GetCtrlIndex(panel, name) < 0) SetCtrlIndex(panel, name, 0);
}

// The lamp's colour, in words, for assistive technology.
void Name_led(QWidget* led, int i, bool on) {
    led->setAccessibleName(From_bytes(Alarm_lamp_name(i)));
    const QString state = From_bytes(Alarm_lamp_text(i, on));
    // Evaluations repeat, so the description is set only when it differs; an unchanged lamp is not
    // announced again.
    if (led->accessibleDescription() != state) led->setAccessibleDescription(state);
}

void Show_led(int i, bool on) {
    auto* led = qobject_cast<QLabel*>(Slot_widget(ap::Led, i));
    if (!led) return;
    QPalette palette = led->palette();
    // Only the Window role is overwritten, so Base still holds the unlit colour when the lamp goes
    // out.
    palette.setColor(QPalette::Window,
                     on ? QColor(0xd0, 0x20, 0x20) : palette.color(QPalette::Base));
    led->setPalette(palette);
    // Initialize_alarm_panel reads this property back to word the lamp's state.
    led->setProperty("lit", on);
    Name_led(led, i, on);
}

// Browse_sound and Wbrowse_alarm: a chosen file goes into the slot's field.
void Choose_sound(const char* file_prefix, int i) {
    const std::string chosen =
        FileSelectPopup("wav file", Join_path(Dirs.Directory_name.str(), "sounds"), "*.wav", false);
    if (chosen.empty()) return;
    SetCtrlVal(Panels.PanelAlarm, Slot_ctrl(file_prefix, i).c_str(), chosen.c_str());
    // Writing a line edit from code does not emit editingFinished, so the settings are read here.
    // The alarms are not evaluated; the new file counts from the next sound.
    Get_alarm_settings();
}

// Test_alarm: the level's field as it stands, its case kept.
void Test_alarm(int level) {
    // An empty field is stored empty, without the chirp, and Play_or_start then does nothing.
    const std::string file = Slot_string(ap::Advisory_file, level);
    Alerts.Settings.Alarm_wsoundfile[level] = file;
    Play_or_start(file);
}

// Settings are read first so that the evaluation uses the edited values. This check is not
// recorded in Check_clock, so an edit between due minutes does not count as the scheduled check.
void Alarm_callback() {
    Get_alarm_settings();
    Alarm_update();
}

// Connects only when the control exists and has the expected class; otherwise it is passed over.
// The widget is also the connection's context, so the handler goes when the widget is destroyed.
template <typename Widget, typename Signal, typename Handler>
void Connect(QWidget* w, Signal signal, Handler handler) {
    if (auto* typed = qobject_cast<Widget*>(w)) QObject::connect(typed, signal, typed, handler);
}

void Connect_slot_controls(int i) {
    Connect<QComboBox>(Slot_widget(ap::Parameter, i), &QComboBox::activated,
                       [] { Alarm_callback(); });
    Connect<QComboBox>(Slot_widget(ap::Scope, i), &QComboBox::activated, [] { Alarm_callback(); });
    Connect<QDoubleSpinBox>(Slot_widget(ap::Min, i), &QDoubleSpinBox::editingFinished,
                            [] { Alarm_callback(); });
    Connect<QDoubleSpinBox>(Slot_widget(ap::Max, i), &QDoubleSpinBox::editingFinished,
                            [] { Alarm_callback(); });
    Connect<QLineEdit>(Slot_widget(ap::File, i), &QLineEdit::editingFinished,
                       [] { Alarm_callback(); });
    Connect<QAbstractButton>(Slot_widget(ap::Browse, i), &QAbstractButton::clicked,
                             [i] { Choose_sound(ap::File, i); });
}

void Connect_level_controls(int level) {
    Connect<QAbstractButton>(Slot_widget(ap::Advisory_on, level), &QAbstractButton::clicked,
                             [] { Alarm_callback(); });
    Connect<QLineEdit>(Slot_widget(ap::Advisory_file, level), &QLineEdit::editingFinished,
                       [] { Alarm_callback(); });
    Connect<QAbstractButton>(Slot_widget(ap::Advisory_browse, level), &QAbstractButton::clicked,
                             [level] { Choose_sound(ap::Advisory_file, level); });
    Connect<QAbstractButton>(Slot_widget(ap::Advisory_test, level), &QAbstractButton::clicked,
                             [level] { Test_alarm(level); });
}

// Remembers the panel handle last connected. Without it, a repeated Initialize_alarm_panel would
// connect the handlers again and one click would run them twice. A handle of 0 equals the starting
// value and connects nothing.
void Connect_panel() {
    static int connected_panel = 0;
    if (connected_panel == Panels.PanelAlarm) return;
    connected_panel = Panels.PanelAlarm;
    for (int i = 1; i <= Alarm_slots; ++i) Connect_slot_controls(i);
    for (int level = 1; level <= Advisory_levels; ++level) Connect_level_controls(level);
    Connect<QSpinBox>(Ctrl(Panels.PanelAlarm, ap::Interval), &QSpinBox::editingFinished,
                      [] {
                          Alerts.Settings.Alarm_timer = GetCtrlInt(Panels.PanelAlarm, ap::Interval);
                      });
    Connect<QAbstractButton>(Ctrl(Panels.PanelAlarm, ap::Notify), &QAbstractButton::clicked,
                             [] { Get_alarm_settings(); });
    Connect<QComboBox>(Ctrl(Panels.PanelAlert, alert_panel::Severe_map), &QComboBox::activated,
                       [] { Severe_map_update(); });
}

// Without a valid live row the evaluation gets None, whatever Live_feels_like still holds.
Feels_like_kind Live_feels_like_now() {
    return Live_row_valid(Conditions) ? Conditions.Live_feels_like.kind : Feels_like_kind::None;
}

// Shows one evaluation on the lamps, strip and balloon. The lamps come from `result`, but the
// texts and the picture read Alerts, so Alarm_update must store the flag and message first.
void Show_alarms(const Alarm_result& result) {
    for (int i = 1; i <= Alarm_slots; ++i) Show_led(i, result.fired[i]);
    SetCtrlVal(Panels.PanelStatus, status_strip::Alarm_text, Alerts.Alarm_message.view());
    Set_ctrl_tooltip(Panels.PanelStatus, status_strip::Alarm_picture, Alerts.Alarm_message.view());
    if (Panels.PanelBalloon > 0) SetCtrlVal(Panels.PanelBalloon, balloon::Alarm,
                                            Alerts.Alarm_message.view());
    Show_alarm_picture();
}

}  // namespace

// The order matters: Get_alarm_settings reads the selected parameter and scope, so the lists must
// hold their items by then. The pictures show whatever Alerts holds at this point.
void Initialize_alarm_panel() {
    for (int i = 1; i <= Alarm_slots; ++i) {
        Fill_parameter_list(i);
        Fill_ring(Panels.PanelAlarm, Slot_ctrl(ap::Scope, i).c_str(), {"Live station",
                                                                       "All stations"});
        // Lamps get their words here because Show_led runs only with an evaluation.
        if (QWidget* led = Slot_widget(ap::Led, i)) Name_led(led, i, led->property("lit").toBool());
    }
    Fill_ring(Panels.PanelAlert, alert_panel::Severe_map,
              {Severe_map_label(0), Severe_map_label(1), Severe_map_label(2), Severe_map_label(3),
               Severe_map_label(4)});
    Connect_panel();
    Connect_status_shortcuts();
    Get_alarm_settings();
    Show_advisory_picture();
    Show_alarm_picture();
}

void Get_alarm_settings() {
    if (Panels.PanelAlarm <= 0) return;
    Alarm_settings& s = Alerts.Settings;
    for (int i = 1; i <= Alarm_slots; ++i) {
        const int p = GetCtrlInt(Panels.PanelAlarm, Slot_ctrl(ap::Parameter, i).c_str());
        s.Alarm_parameter[i] = Alarm_parameter_valid(p) ? p : 0;
        // No selection, a negative index, counts as the live station.
        s.Alarm_station[i] =
            GetCtrlIndex(Panels.PanelAlarm, Slot_ctrl(ap::Scope, i).c_str()) > 0 ? 1 : 0;
        s.Alarm_min_value[i] =
            static_cast<float>(GetCtrlNumber(Panels.PanelAlarm, Slot_ctrl(ap::Min, i).c_str()));
        s.Alarm_max_value[i] =
            static_cast<float>(GetCtrlNumber(Panels.PanelAlarm, Slot_ctrl(ap::Max, i).c_str()));
        // This can write the chirp path into the panel, so reading the settings may change an
        // empty field.
        s.Alarm_soundfile[i] = Sound_field(ap::File, i);
    }
    for (int level = 1; level <= Advisory_levels; ++level) {
        s.Alarm_on[level] =
            GetCtrlInt(Panels.PanelAlarm, Slot_ctrl(ap::Advisory_on, level).c_str());
        s.Alarm_wsoundfile[level] = Sound_field(ap::Advisory_file, level);
    }
    s.Alarm_timer = GetCtrlInt(Panels.PanelAlarm, ap::Interval);
    s.Alarm_notify = GetCtrlInt(Panels.PanelAlarm, ap::Notify);
}

void Alarm_update() {
    static Alarm_data data;
    Fill_alarm_data(data, Conditions.MesoData, Conditions.No_rows, Conditions.Live_station_no, Live_feels_like_now());
    const Alarm_result result = Alarm_evaluate(Alerts.Settings, data, Conditions.No_rows, Conditions.Live_station_no);
    Alerts.Alarm_flag = result.Alarm_flag;
    Alerts.Alarm_message = result.Alarm_message;
    Show_alarms(result);
    // Sounds follow result.starts at each evaluation, outside the change test below, so they do
    // not depend on the alarm flag having changed.
    for (const std::string& file : result.starts) Play_or_start(file);
    // Only a change of the flag counts. From 0 to 1 requests the tray icon's attention and may
    // notify; from 1 to 0 makes the request alone; from 1 to 1 does neither, even if another slot
    // now fires.
    if (Alerts.Alarm_flag != Alerts.Last_alarm_flag) {
        Tray_data.Tray_flag = 1;
        if (Alerts.Alarm_flag && Alerts.Settings.Alarm_notify)
            Outputs().Notify("Weather alarm", Alerts.Alarm_message.str());
        Alerts.Last_alarm_flag = Alerts.Alarm_flag;
    }
}

// The same `now` serves the due test and the record, so both speak of one minute even if Clock
// moves on during the evaluation.
void Alarm_update_when_due() {
    const Clock_minute now{Clock.Yyyy, Clock.Month, Clock.Day, Clock.Hour, Clock.Minute};
    if (!Alarm_check_due(Alerts.Check_clock, Alerts.Settings.Alarm_timer, now)) return;
    Alarm_update();
    Record_alarm_check(Alerts.Check_clock, now);
}
