/*
 * Runs the tray icon on the Qt side: Update_tray handles a tick and TaskbarIconCB an event, each
 * asking the tray rules for a decision and carrying it out. A temperature tick first brings
 * temp.ico up to date and then the tray's picture, with a remembered look for each so that
 * unchanged ones are skipped. An alert tick replaces the picture and marks it as no longer shown.
 * Window and view actions go through the commands given to Install_tray_commands, and a command
 * left empty is passed over.
 */
#include "tray/ui/tray_icon.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <optional>

#include "alerts/status_texts.h"
#include "alerts/ui/alerts.h"
#include "base/data_dirs.h"
#include "feed/records.h"
#include "platform/panel_handles.h"
#include "platform/icon_files.h"
#include "platform/panels.h"
#include "platform/tray.h"
#include "tray/temperature_icon.h"
#include "tray/ui/temperature_picture.h"

int TrayIconHandle2 = 0;

namespace {

Tray_commands commands;
// Without it a folder that cannot be written would add a line to standard error at each
// temperature phase.
bool save_failing = false;  // said once on standard error until a save succeeds
Temperature_look shown_look;
bool look_shown = false;
// Empty means the content is unknown or the last save failed, which makes the next temperature
// phase write the file.
std::optional<Temperature_look> saved_look;  // what temp.ico holds

constexpr const char* Strip_alert = "tray_alert";

std::string Icon_folder_file(const char* name) {
    return Join_path(Join_path(Dirs.Directory_name.str(), "icons"), name);
}

void Report_save(int saved, const std::string& error) {
    if (saved) {
        save_failing = false;
    } else if (!save_failing) {
        save_failing = true;
        std::fprintf(stderr, "nimbrel: cannot write the tray icon %s: %s\n", Temp_icon_path().c_str(),
                     error.c_str());
    }
}

bool Same_look(const Temperature_look& a, const Temperature_look& b) {
    return a.text == b.text && a.background == b.background && a.text_color == b.text_color;
}

void Show_temperature_tooltip() {
    // Live_station_no may index the rows only when this holds; otherwise the tooltip goes out with
    // an empty time.
    const bool row = Live_row_valid(Conditions);
    const char* time_text = row ? Conditions.MesoData[Conditions.Live_station_no].time_text.c_str() : "";
    Set_tray_icon_tooltip(TrayIconHandle2,
                          Tray_tooltip(time_text, Shown_location.City.c_str(), Shown_location.State.c_str(), Conditions.Cconds.c_str()).str());
}

// Whether temp.ico already holds this look. Drawing and writing the same
// picture again every few seconds held the window on a busy disk.
bool Icon_file_current(const Temperature_look& look) {
    // The file is looked for as well, so a temp.ico deleted while the program runs is written
    // again though the look is unchanged.
    return saved_look && Same_look(look, *saved_look) &&
           QFileInfo::exists(QString::fromStdString(Temp_icon_path()));
}

// Keeps temp.ico holding the live temperature; when it is written, the tray
// shows the same picture drawn at its own size. A failed save keeps the old
// file and image.
void Temperature_phase() {
    const Live_temperature t = Live_station_temperature(Conditions);
    const Temperature_look look = Temperature_icon_look(t.temp, t.temp_f);
    // A file that is already current counts as saved, so the tray picture can still be set below,
    // as it must be after an alert.
    int saved = 1;
    if (!Icon_file_current(look)) {
        std::string error;
        saved = Save_temperature_icon(look, Temp_icon_path(), &error);
        Report_save(saved, error);
        // Forgotten on failure, so the next temperature phase tries again even if the reading
        // returns to the look saved before.
        saved_look = saved ? std::optional(look) : std::nullopt;
    }
    // Separate from the file's check: after an alert the look may be the same and the file
    // current, yet the tray still shows the alert icon.
    if (saved && (!look_shown || !Same_look(look, shown_look))) {
        Set_tray_icon_picture(TrayIconHandle2, Temperature_tray_icon(look));
        shown_look = look;
        look_shown = true;
    }
    // Refreshed even when the picture is not, since the time and conditions can change while the
    // temperature stays.
    Show_temperature_tooltip();
}

// Without a notification area: the alert icon stays on the status strip while
// the request is up.
void Show_alert_on_status_strip() {
    QWidget* strip = Panel_widget(Panels.PanelStatus);
    if (!strip) return;
    auto* label = strip->findChild<QLabel*>(Strip_alert);
    // Made at the first need as a child of the strip, then found again by its object name on later
    // ticks.
    if (!label) {
        label = new QLabel(strip);
        label->setObjectName(Strip_alert);
        label->setGeometry(767, 0, 24, 24);  // right of the advisory icon
        label->setToolTip(QStringLiteral("Advisory or alarm needing attention"));
        label->setAccessibleName(QStringLiteral("Needs attention"));
    }
    label->setAccessibleDescription(QString::fromLatin1(
        Attention_state_text(Alerts.Warning_flag, Alerts.Warning_description.view(), Alerts.Alarm_flag,
                             Alerts.Alarm_message.view())
            .c_str()));
    // Depends on the request and not on the blink phase, so here the icon stays steady. A request
    // without a level or alarm gives no file and hides the label too.
    const char* file = Tray_data.Tray_flag ? Alert_icon_file(Alerts.Warning_flag, Alerts.Alarm_flag) : nullptr;
    if (!file) {
        label->clear();
        label->hide();
        return;
    }
    label->setPixmap(Icon_from_file(Icon_folder_file(file)).pixmap(24, 24));
    label->show();
}

void Prepare_menu(bool window_visible) {
    const Tray_menu_look look =
        Tray_menu_on_open(window_visible, commands.Current_view ? commands.Current_view() : 0);
    Set_tray_menu_item_dimmed(TrayIconHandle2, Tray_item_hide, look.hide_dimmed);
    Set_tray_menu_item_dimmed(TrayIconHandle2, Tray_item_show, look.show_dimmed);
    // Each view item is set, not just the current one, which clears the check left from the last
    // opening.
    for (int item = Tray_item_first_view; item <= Tray_item_last_view; ++item)
        Set_tray_menu_item_checked(TrayIconHandle2, item, item == look.checked_item);
}

void Show_window_plain() {
    QWidget* main = Panel_widget(Panels.PanelMenu);
    if (!main) return;
    // showNormal also brings back a minimised window; raising and activating then put it in front
    // with the focus.
    main->showNormal();
    main->raise();
    main->activateWindow();
}

Taskbar_event Event_of(int event) {
    switch (static_cast<Tray_event>(event)) {
        case Tray_event::Left_click: return Taskbar_event::Left_click;
        case Tray_event::Right_click: return Taskbar_event::Right_click;
        case Tray_event::Menu_closed:
        // Treated as a closing menu, so that a choice puts the menu away; the chosen item travels
        // separately in menu_item.
        case Tray_event::Menu_item: return Taskbar_event::Menu_closed;
        default: return Taskbar_event::Other;
    }
}

}  // namespace

void Install_tray_commands(Tray_commands installed) { commands = std::move(installed); }

std::string Temp_icon_path() { return Join_path(Join_path(Dirs.Data_dir.str(), "icons"), "temp.ico"); }

// Forgets both looks, so the first temperature phase writes temp.ico and sets the picture whatever
// an earlier run of the tray left.
void Create_tray_icon_state() {
    Tray_data = Tray_state{};
    save_failing = false;
    look_shown = false;
    saved_look.reset();
}

void TaskbarIconCB(int event, int menu_item) {
    // Read once before anything is shown or hidden, so the click's decision and the menu's dimmed
    // items rest on the same state.
    const bool visible = Panel_visible(Panels.PanelMenu);  // VisibleState
    const Tray_reaction r = TaskbarIcon_reaction(Event_of(event), menu_item, visible);
    if (r.open_menu) Prepare_menu(visible);
    if (r.close_menu) Set_tray_menu_visible(TrayIconHandle2, false);
    switch (r.window) {
        case Tray_reaction::Show_refreshed:
            if (commands.Hide_panels) commands.Hide_panels(1);
            break;
        case Tray_reaction::Hide:
            if (commands.Hide_panels) commands.Hide_panels(0);
            break;
        case Tray_reaction::Show: Show_window_plain(); break;
        case Tray_reaction::Keep: break;
    }
    if (r.clear_request) Tray_data.Tray_flag = 0;
    // After the window step, because the map and radar views load once the window is shown.
    // Quitting comes last.
    if (r.view && commands.Show_view) commands.Show_view(r.view);
    if (r.quit && commands.Quit_program_callback) commands.Quit_program_callback();
}

void Update_tray() {
    // Each call flips the blink phase, so it is made once a tick.
    if (Next_tray_phase(Tray_data) == Tray_phase::Alert) {
        // With no level and no alarm there is no file: the tray keeps its picture for this tick,
        // and look_shown stays true to what is displayed.
        if (const char* file = Alert_icon_file(Alerts.Warning_flag, Alerts.Alarm_flag)) {
            Set_tray_icon_image(TrayIconHandle2, Icon_folder_file(file));
            look_shown = false;  // the next temperature phase sets its picture again
        }
    } else {
        Temperature_phase();
    }
    if (!Tray_available()) Show_alert_on_status_strip();
}
