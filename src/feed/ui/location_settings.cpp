// The location settings panel: reading it into the home location.
#include <QAbstractButton>

#include "feed/location.h"
#include "feed/ui/location_settings.h"
#include "feed/ui/settings_controls.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"

// Gathers the panel's fields into one Location_fields, passes it to Take_location_settings and
// writes the returned coordinates back, so the panel ends up showing the result rather than what
// was typed. Without a loaded settings panel it leaves the location alone.
void Get_location_settings() {
    if (Panels.PanelSettings < 1) return;
    Location_fields typed;
    typed.city = GetCtrlString(Panels.PanelSettings, settings_panel::City);
    typed.state = GetCtrlString(Panels.PanelSettings, settings_panel::State);
    typed.zip = GetCtrlString(Panels.PanelSettings, settings_panel::Zip);
    typed.international = GetCtrlString(Panels.PanelSettings, settings_panel::International);
    typed.lock = GetCtrlInt(Panels.PanelSettings, settings_panel::Lock_lon_lat);
    typed.lon = static_cast<float>(GetCtrlNumber(Panels.PanelSettings, settings_panel::Longitude));
    typed.lat = static_cast<float>(GetCtrlNumber(Panels.PanelSettings, settings_panel::Latitude));

    const Location_fields shown = Take_location_settings(typed);
    // Dimming follows the returned lock, not the checkbox value read above.
    Set_ctrl_dimmed(Panels.PanelSettings, settings_panel::Longitude, shown.lock != 0);
    Set_ctrl_dimmed(Panels.PanelSettings, settings_panel::Latitude, shown.lock != 0);
    SetCtrlVal(Panels.PanelSettings, settings_panel::Longitude, static_cast<double>(shown.lon));
    SetCtrlVal(Panels.PanelSettings, settings_panel::Latitude, static_cast<double>(shown.lat));
}

void Lock_lon_lat_callback() {
    if (Panels.PanelSettings < 1) return;
    const bool locked = GetCtrlInt(Panels.PanelSettings, settings_panel::Lock_lon_lat) != 0;
    Set_ctrl_dimmed(Panels.PanelSettings, settings_panel::Longitude, locked);
    Set_ctrl_dimmed(Panels.PanelSettings, settings_panel::Latitude, locked);
    // This reads the whole panel, not just the lock, so text typed in the other fields but not yet
    // applied is taken as well.
    Get_location_settings();
}

void Connect_location_settings_fields() {
    // The cast gives null for a control that is not a button, and the lock then stays unwired.
    auto* lock = qobject_cast<QAbstractButton*>(Ctrl(Panels.PanelSettings,
                                                     settings_panel::Lock_lon_lat));
    if (!lock) return;
    // The button is also the context object, so the connection ends with it. Every call adds
    // another connection, so one call per loaded panel is enough.
    QObject::connect(lock, &QAbstractButton::clicked, lock, [] { Lock_lon_lat_callback(); });
}
