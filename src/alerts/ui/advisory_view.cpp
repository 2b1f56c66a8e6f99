// The advisory completion, the status strip's advisory icon and text, the
// advisory sound and the US advisories map.
#include <QWidget>
#include <cstdio>
#include <string>

#include "alerts/advisory_indicator.h"
#include "alerts/advisory_parse.h"
#include "alerts/alarm_timing.h"
#include "alerts/severe_map.h"
#include "alerts/ui/alert_controls.h"
#include "alerts/ui/alert_outputs.h"
#include "alerts/ui/alerts.h"
#include "alerts/ui/status_icons.h"
#include "base/data_dirs.h"
#include "feed/records.h"
#include "platform/browser_view.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "tray/balloon_controls.h"
#include "tray/tray_rules.h"

namespace {

// An answer larger than this is read only this far (a feed never comes close).
constexpr std::size_t Warning_file_max = 16u << 20;

Clock_minute Now_minute() { return {Clock.Yyyy, Clock.Month, Clock.Day, Clock.Hour, Clock.Minute}; }

bool Read_warning_file(std::string& body) {
    std::FILE* f = std::fopen(Feed_file("warning.txt").c_str(), "rb");
    if (!f) return false;
    char buffer[1 << 16];
    std::size_t n = 0;
    while (body.size() < Warning_file_max && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        body.append(buffer, n);
    std::fclose(f);
    return true;
}

void Show_description() {
    SetCtrlVal(Panels.PanelStatus, status_strip::Warning_text, Alerts.Warning_description.view());
    Set_ctrl_tooltip(Panels.PanelStatus, status_strip::Warning_picture,
                     Alerts.Warning_description.view());
    if (Panels.PanelBalloon > 0) SetCtrlVal(Panels.PanelBalloon, balloon::Advisory,
                                            Alerts.Warning_description.view());
}

void Show_advisories(const Advisory_parse& parsed) {
    Alerts.Warning_flag = parsed.Warning_flag;
    Alerts.Warning_description = parsed.Warning_description;
    std::string_view text = parsed.text;
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    ResetTextBox(Panels.PanelWarning, warning_panel::Text, text);
    Show_description();
}

// Parses "warning.txt"; an unreadable file keeps the previous advisories. The
// advisory sound is offered at the first parse and in due minutes.
void Process_warning_data() {
    std::string body;
    if (Read_warning_file(body))
        Show_advisories(Has_warning_type(body) ? Process_warning_text(body) : No_advisories());
    else
        Show_description();
    if (Advisory_sound_due(Alerts.Settings.Alarm_timer, Clock.Minute, Alerts.First_advisory_sound_done)) {
        Alerts.First_advisory_sound_done = 1;
        Play_warning(Alerts.Warning_flag);
    }
    Update_warning_led();
}

}  // namespace

void Update_warning_data() {
    if (Flags.Process_warning_flag) {
        Process_warning_data();
        return;
    }
    Show_advisories(No_advisories());
    Update_warning_led();
}

void Update_warning_led() {
    Show_advisory_picture();
    const int before = Alerts.Last_warning_flag;
    Warning_tray_request(Alerts.Warning_flag, Alerts.Last_warning_flag, Main_window_shown(), Alerts.Alarm_flag,
                         Tray_data.Tray_flag);
    if (Alerts.Warning_flag > before && Alerts.Settings.Alarm_notify)
        Outputs().Notify("Weather advisory", Alerts.Warning_description.str());
}

// While downloads fail the old file is parsed at every tick: at most one
// start per clock minute.
void Play_warning(int level) {
    if (level < 1 || level > Advisory_levels) return;
    const std::string& file = Alerts.Settings.Alarm_wsoundfile[level];
    if (!Alerts.Settings.Alarm_on[level] || file.empty()) return;
    if (!Alerts.Sound_gate.Pass(Now_minute())) return;
    Play_or_start(file);
}

void Severe_map_update() {
    const int choice = GetCtrlIndex(Panels.PanelAlert, alert_panel::Severe_map);
    const std::string address = Severe_map_address(choice);
    auto* browser = qobject_cast<BrowserView*>(Ctrl(Panels.PanelWebmap, webmap_panel::Browser));
    if (address.empty() || !browser) return;
    browser->Navigate(address.c_str());
    browser->setVisible(true);
}
