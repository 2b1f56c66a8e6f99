/*
 * Saves and restores panel states in one settings file, with the index as the key that ties a
 * panel to its entry. Saves pass through Save_panel, which refuses once the program is quitting,
 * except the balloon's, which has its own function. Restores pass through Recall_panel, and for
 * radar, maps and alarms the derived settings are then read again from the restored controls.
 */
#include "store/ui/saved_panels.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <string>

#include "alerts/ui/alerts.h"
#include "base/data_dirs.h"
#include "base/popups.h"
#include "base/shell.h"
#include "brand/ui/brand.h"
#include "platform/panel_handles.h"
#include "platform/panel_state.h"
#include "store/settings_index.h"
#include "tray/ui/balloon.h"

namespace {

QString Settings_path() { return QString::fromStdString(Settings_file()); }

// The panel a fixed index belongs to, for the panels whose handle is known here.
int Panel_of(int index) {
    switch (index) {
        case Index_menu: return Panels.PanelMenu;
        case Index_maps: return Panels.PanelMaps;
        case Index_radar: return Panels.PanelRadar;
        case Index_live: return Panels.PanelLive;
        case Index_alert: return Panels.PanelAlert;
        case Index_warning: return Panels.PanelWarning;
        case Index_alarm: return Panels.PanelAlarm;
        case Index_icon: return Panels.PanelIcon;
        default: return 0;
    }
}

}  // namespace

int Save_panel(int panel, int index) {
    if (Shell().Quitting() || panel < 1) return -1;
    return SavePanelState(panel, Settings_path(), index);
}

int Recall_panel(int panel, int index) { return RecallPanelState(panel, Settings_path(), index); }

int Recall_icon_panel() {
    // Start-up loads the drawing area first, and it is read only when not loaded.
    if (Panels.PanelIcon >= 1) return 0;
    // Reports that there was no state to restore without looking at the file.
    return No_saved_state;
}

int Recall_radar_panel() {
    const int result = Recall_panel(Panels.PanelRadar, Index_radar);
    // Must follow the restore, because it derives the radar choice from the restored state. It
    // runs whatever the result was, so a failed restore still leaves a choice taken from the
    // panel.
    Get_radar();
    return result;
}

int Recall_alert_panel() { return Recall_panel(Panels.PanelAlert, Index_alert); }

int Recall_warning_panel() { return Recall_panel(Panels.PanelWarning, Index_warning); }

int Recall_alarm_panel() {
    // Start-up fills the panel's lists and connects it afterwards
    // (Initialize_alarm_panel); the limits are in force from here on.
    const int result = Recall_panel(Panels.PanelAlarm, Index_alarm);
    Get_alarm_settings();
    return result;
}

int Recall_menu_panel() { return Recall_panel(Panels.PanelMenu, Index_menu); }

int Recall_maps_panel() {
    const int result = Recall_panel(Panels.PanelMaps, Index_maps);
    Get_map();
    return result;
}

int Save_live_panel() { return Save_panel(Panels.PanelLive, Index_live); }

// Has to run before the quit flag is set, since Save_panel refuses afterwards. Results are
// ignored: a panel that is not loaded or fails to save does not stop those after it.
void Save_active_panels() {
    for (int index : Exit_save_order) {
        // Panel_of has no handle for the balloon, so the general branch would skip it.
        if (index == Index_balloon) {
            Save_balloon_panel();
        } else {
            Save_panel(Panel_of(index), index);
        }
    }
}

int Restore_defaults() {
    if (!ConfirmPopup("Restore Default Settings",
                      "Are you sure you wish to restore your default settings\n"
                      "(you will lose all of your settings)?"))
        return 0;
    QFile file(Settings_path());
    // A missing file counts as already removed and goes on to the shutdown. Only a file that
    // exists and resists removal ends the command here, with the program still running.
    if (QFileInfo::exists(file.fileName()) && !file.remove()) {
        MessagePopup("Restore Default Settings",
                     "The settings file " + Settings_file() + " could not be removed (" +
                         file.errorString().toStdString() + ").\nYour settings are unchanged.");
        return 0;
    }
    MessagePopup("Program Shutdown", Display_name() +
                                         " will now close.\nPlease restart for changes to take effect");
    // An ordinary exit save would write the current settings back into the file just removed.
    Shell().Quit_without_saving();
    return 0;
}
