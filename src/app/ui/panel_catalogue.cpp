#include "platform/panel_catalogue.h"

#include "alerts/ui/alert_catalogue.h"
#include "alerts/ui/alert_controls.h"
#include "app/ui/app_panels.h"
#include "calc/ui/units_controls.h"
#include "display/ui/live_catalogue.h"
#include "display/ui/net_controls.h"
#include "feed/ui/list_controls.h"
#include "feed/ui/settings_controls.h"

const std::vector<Declared_panel>& Panel_catalogue() {
    static const std::vector<Declared_panel> catalogue = {
        {"menu",
         {{menu_panel::View_scroll, "QScrollArea"},
          {menu_panel::View_area, "QWidget"},
          {menu_panel::Menu_bar, "QMenuBar"}}},
        {"status",
         {{status_panel::Status_text, "QLabel"},
          {status_strip::Warning_text, "QLabel"},
          {status_strip::Alarm_text, "QLabel"},
          {status_panel::Warning_picture, "QLabel"},
          {status_panel::Alarm_picture, "QLabel"}}},
        {"webmap", {{browser_panel::Browser, "BrowserView"}}},
        {"banner", {{browser_panel::Browser, "BrowserView"}}},
        {"logo", {{browser_panel::Browser, "BrowserView"}}},
        {"rlogo", {{browser_panel::Browser, "BrowserView"}}},
        {"brandicon", {{browser_panel::Browser, "BrowserView"}}},
        {"settings",
         {{settings_panel::City, "QLineEdit"},
          {settings_panel::State, "QLineEdit"},
          {settings_panel::Zip, "QLineEdit"},
          {settings_panel::International, "QLineEdit"},
          {settings_panel::Latitude, "QDoubleSpinBox"},
          {settings_panel::Longitude, "QDoubleSpinBox"},
          {settings_panel::Lock_lon_lat, "QCheckBox"},
          {settings_panel::Apply, "QPushButton"},
          {settings_panel::Close, "QPushButton"}}},
        {"about",
         {{about_panel::Version, "QLabel"},
          {about_panel::Last_version, "QLabel"},
          {about_panel::Close, "QPushButton"}}},
        {"units",
         {{units_panel::Temp_f, "QRadioButton"},
          {units_panel::Temp_c, "QRadioButton"},
          {units_panel::Wind_mph, "QRadioButton"},
          {units_panel::Wind_kts, "QRadioButton"},
          {units_panel::Wind_kmh, "QRadioButton"},
          {units_panel::Wind_ms, "QRadioButton"},
          {units_panel::Baro_in, "QRadioButton"},
          {units_panel::Baro_mm, "QRadioButton"},
          {units_panel::Baro_mb, "QRadioButton"},
          {units_panel::Baro_hpa, "QRadioButton"},
          {units_panel::Rain_rate_in, "QRadioButton"},
          {units_panel::Rain_rate_mm, "QRadioButton"},
          {units_panel::Distance_miles, "QRadioButton"},
          {units_panel::Distance_km, "QRadioButton"},
          {units_panel::Rainfall_in, "QRadioButton"},
          {units_panel::Rainfall_mm, "QRadioButton"},
          {units_panel::Date_style, "QCheckBox"},
          {units_panel::Time_style, "QCheckBox"},
          {units_panel::Close, "QPushButton"}}},
        {"net",
         {{net_panel::Heading, "QLabel"},
          {net_panel::Summary, "QLabel"},
          {net_panel::Table, "QTableWidget"},
          {net_panel::Placeholder, "QLabel"}}},
        {"list",
         {{list_panel::Places, "QListWidget"},
          {list_panel::Choose, "QPushButton"},
          {list_panel::Cancel, "QPushButton"}}},
        {"live", Live_declared_controls()}, {"maps", {}}, {"radar", {}},
        {"alert", Alert_declared_controls()}, {"warning", Warning_declared_controls()},
        {"alarm", Alarm_declared_controls()}, {"iconselect", {}}, {"icon", {}},
    };
    return catalogue;
}
