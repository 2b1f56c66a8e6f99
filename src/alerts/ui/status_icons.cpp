/*
 * Draws the status strip's advisory and alarm pictures from the state in Alerts and words the same
 * state for assistive technology. A picture is looked up by name at each call, and a missing one
 * is passed over. Alerts must be updated before the pictures are shown, since the advisory and
 * alarm functions take no state as arguments.
 */
#include "alerts/ui/status_icons.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "alerts/advisory_indicator.h"
#include "alerts/status_texts.h"
#include "alerts/ui/alert_controls.h"
#include "alerts/ui/alerts.h"
#include "base/data_dirs.h"
#include "platform/controls.h"
#include "platform/icon_files.h"
#include "platform/panel_handles.h"
#include "platform/panels.h"

void Show_status_icon(const char* name, const char* icon_file) {
    auto* label = qobject_cast<QLabel*>(Ctrl(Panels.PanelStatus, name));
    if (!label) return;
    const std::string path = Join_path(Join_path(Dirs.Directory_name.str(), "icons"), icon_file);
    const QIcon icon = Icon_from_file(path);
    // The icon is rendered at the label's present size; a null icon clears the old picture instead
    // of leaving a stale one.
    label->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(label->size()));
    label->setProperty("icon_file", QString::fromLatin1(icon_file));
}

namespace {

// Setting the name and description tells assistive technology of the change.
void Name_status_picture(const char* name, const char* accessible_name, const std::string& state) {
    QWidget* picture = Ctrl(Panels.PanelStatus, name);
    if (!picture) return;
    const QString text = From_bytes(state);
    // A name already present is kept; only the description follows the state.
    if (picture->accessibleName().isEmpty()) picture->setAccessibleName(QString::fromLatin1(accessible_name));
    // Equal text is not set again, as that would announce a state that has not changed.
    if (picture->accessibleDescription() != text) picture->setAccessibleDescription(text);
}

}  // namespace

void Show_advisory_picture() {
    Show_status_icon(status_strip::Warning_picture, Warning_icon_file(Alerts.Warning_flag));
    Name_status_picture(status_strip::Warning_picture, "Advisories",
                        Advisory_state_text(Alerts.Warning_flag, Alerts.Warning_description.view()));
}

void Show_alarm_picture() {
    Show_status_icon(status_strip::Alarm_picture, Alerts.Alarm_flag ? "alert_red.ico" : "alert_gray.ico");
    Name_status_picture(status_strip::Alarm_picture, "Alarms",
                        Alarm_state_text(Alerts.Alarm_flag, Alerts.Alarm_message.view()));
}

bool Main_window_shown() { return Panel_visible(Panels.PanelMenu); }
