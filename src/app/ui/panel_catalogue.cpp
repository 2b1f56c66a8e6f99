#include "app/ui/panel_catalogue.h"

#include "app/ui/app_panels.h"

const std::vector<Declared_panel>& Panel_catalogue() {
    static const std::vector<Declared_panel> catalogue = {
        {"menu",
         {{menu_panel::View_scroll, "QScrollArea"},
          {menu_panel::View_area, "QWidget"},
          {menu_panel::Menu_bar, "QMenuBar"}}},
        {"status",
         {{status_panel::Status_text, "QLabel"},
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
        {"live", {}}, {"net", {}}, {"maps", {}}, {"radar", {}}, {"alert", {}},
        {"warning", {}}, {"alarm", {}}, {"iconselect", {}}, {"icon", {}},
    };
    return catalogue;
}
