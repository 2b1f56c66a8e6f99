#include "app/ui/shell_state.h"
#include "app/ui/views.h"

#include <QAction>
#include <QMainWindow>
#include <QString>
#include <algorithm>

#include "alerts/ui/alerts.h"
#include "app/ui/app_panels.h"
#include "app/ui/main_window.h"
#include "app/ui/scheduler.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "base/popups.h"
#include "brand/ui/brand.h"
#include "calc/ui/units_panel.h"
#include "feed/records.h"
#include "feed/ui/location_commands.h"
#include "feed/ui/location_settings.h"
#include "history/ui/recorded_readings.h"
#include "links/ui/links.h"
#include "platform/controls.h"
#include "platform/panel_handles.h"
#include "platform/panel_state.h"
#include "platform/panels.h"
#include "platform/toolbar.h"
#include "store/ui/store.h"


namespace {

struct Menu_entry {
    int id;
    const char* action;  // object name of the menu-bar item
    void (*command)(int id);
};

const Menu_entry menu_entries[] = {
    {Item_settings, "action_settings", [](int) { Settings_menu(); }},
    {Item_refresh, "action_refresh", [](int) { Refresh_menu(); }},
    {View_live, "action_live", MenuCallback},
    {View_net, "action_net", MenuCallback},
    {View_maps, "action_maps", MenuCallback},
    {View_radar, "action_radar", MenuCallback},
    {View_warning, "action_warning", MenuCallback},
    {View_alert, "action_alert", MenuCallback},
    {View_alarm, "action_alarm", MenuCallback},
    {Item_about, "action_about", [](int) { About_menu(); }},
    {Item_brand_site, "action_brand_site", [](int) { Tessaly_menu(); }},
    {Item_service_site, "action_service_site", [](int) { Corvane_menu(); }},
    {Item_faq, "action_faq", [](int) { Faq_callback(); }},
    {Item_units, "action_units", [](int) { Conversion_menu(); }},
    {Item_csv, "action_csv", [](int) { Csv_menu(); }},
    {Item_program, "action_program", [](int) { Program_menu(); }},
    {Item_exit, "action_exit", [](int) { Quit_program(); }},
    {Item_find, "action_find", [](int) { Get_weather(); }},
    {Item_home, "action_home", [](int) { Go_home(); }},
    {Item_restore, "action_restore", [](int) { Restore_defaults(); }},
    {Item_recorded, "action_recorded", [](int) { Open_recorded_readings(); }},
};

const Menu_entry* Find_entry(int id) {
    for (const auto& e : menu_entries)
        if (e.id == id) return &e;
    return nullptr;
}

QAction* Menu_action(int id) {
    const Menu_entry* e = Find_entry(id);
    QWidget* main = Panel_widget(Panels.PanelMenu);
    if (!e || !main) return nullptr;
    return main->findChild<QAction*>(QString::fromLatin1(e->action));
}

// The panels a view shows, in the order they are shown.
std::vector<int> Panels_of_view(int view) {
    switch (view) {
        case View_live: return {Panels.PanelLive};
        case View_net: return {Panels.PanelNet};
        case View_maps: return {Panels.PanelWebmap, Panels.PanelMaps};
        case View_radar: return {Panels.PanelWebmap, Panels.PanelRadar};
        case View_warning: return {Panels.PanelWarning};
        case View_alert: return {Panels.PanelWebmap, Panels.PanelAlert};
        case View_alarm: return {Panels.PanelAlarm};
        default: return {};
    }
}

void Prepare_view(int view) {
    if (view == View_maps) Update_map(0);
    else if (view == View_radar) Update_nexrad(0);
    else if (view == View_alert) Severe_map_update();
}

void Show_view(int view) {
    Prepare_view(view);
    const std::vector<int> shown = Panels_of_view(view);
    for (int panel : {Panels.PanelLive, Panels.PanelNet, Panels.PanelMaps, Panels.PanelRadar,
                      Panels.PanelWarning, Panels.PanelAlert,
                      Panels.PanelAlarm, Panels.PanelWebmap})
        if (std::find(shown.begin(), shown.end(), panel) == shown.end()) HidePanel(panel);
    for (int panel : shown) {
        // The image view's browser stays hidden until its new picture is asked for.
        if (panel == Panels.PanelWebmap) Set_ctrl_visible(Panels.PanelWebmap,
                                                          browser_panel::Browser, false);
        DisplayPanel(panel);
    }
}

void Set_checked(int item, bool checked) {
    if (QAction* a = Menu_action(item)) a->setChecked(checked);
}

std::string Icon_path(const char* name) {
    return Join_path(Join_path(Dirs.Directory_name.str(), "icons"), name);
}

}  // namespace

void Connect_menu_bar() {
    for (const auto& e : menu_entries) {
        if (QAction* a = Menu_action(e.id)) {
            const int id = e.id;
            QObject::connect(a, &QAction::triggered, [id] { Run_menu_command(id); });
        }
    }
}

void Run_menu_command(int item) {
    if (const Menu_entry* e = Find_entry(item)) e->command(item);
}

void MenuCallback(int item) {
    Shell_data.Menu = item;
    Menu_callback();
}

void Menu_callback() {
    const bool is_view = Shell_data.Menu >= View_live && Shell_data.Menu <= View_alarm;
    if (Shell_data.Menu != Shell_data.Menu_last) {
        Resize_panel();
        if (is_view) Show_view(Shell_data.Menu);
    }
    Set_checked(Shell_data.Menu, true);
    if (Shell_data.Menu_last > 0 && Shell_data.Menu_last != Shell_data.Menu) Set_checked(Shell_data.Menu_last, false);
    Shell_data.Menu_last = Shell_data.Menu;
}

bool Menu_item_checked(int item) {
    QAction* a = Menu_action(item);
    return a && a->isChecked();
}

void ConstructToolbar() {
    struct Item {
        Toolbar_item_kind kind;
        std::string description;
        const char* icon;
        int command;
    };
    const auto B = Toolbar_item_kind::Button;
    const auto S = Toolbar_item_kind::Separator;
    const Item items[] = {
        {B, "Your Location", "location.ico", Item_settings},
        {S, "Separator", nullptr, 0},
        {B, "Refresh", "refresh.ico", Item_refresh},
        {S, "Separator2", nullptr, 0},
        {B, "Neighborhood Orvelcast!", "orvel.ico", View_live},
        {B, "Neighborhood Nimbrel", "halvern.ico", View_net},
        {S, "Separator1", nullptr, 0},
        {B, "Maps", "maps.ico", View_maps},
        {B, "Local Radar Maps (US)", "radar.ico", View_radar},
        {S, "Separator2", nullptr, 0},
        {B, "Local Weather Advisories (US)", "warning.ico", View_warning},
        {S, "Separator2", nullptr, 0},
        {B, "Weather Advisories (US)", "usa.ico", View_alert},
        {B, "Alarms", "alert.ico", View_alarm},
        {B, "Recorded Readings", "recorded.ico", Item_recorded},
        {S, "Separator2", nullptr, 0},
        {B, "About", "assist.ico", Item_about},
        {S, "Separator2", nullptr, 0},
        {B, "Visit " + Config.Brand_site_name, "tessaly.ico", Item_brand_site},
        {B, "Visit " + Config.Service_site_name, "corvane.ico", Item_service_site},
    };
    Shell_data.Main_toolbar = Toolbar_New(Panels.PanelMenu);
    for (const Item& item : items) {
        const int command = item.command;
        Toolbar_InsertItem(Shell_data.Main_toolbar, item.kind, item.description,
                           item.icon ? Icon_path(item.icon) : std::string(),
                           [command] { Run_menu_command(command); });
    }
    // Ctrl+F opens Find Weather and Ctrl+L the home location, so the box takes
    // the key desktop programs use to jump to their search field.
    Toolbar_InsertTextField(Shell_data.Main_toolbar, menu_panel::Search_box, "Find weather...",
                            "Find the weather for a city, state, ZIP code, airport code or "
                            "country: type it and press Enter",
                            "Find weather", "Ctrl+K",
                            [] { Find_location(Panels.PanelMenu, menu_panel::Search_box); });
    Toolbar_Display(Shell_data.Main_toolbar);
}

int Settings_menu_callback() {
    if (Panels.PanelSettings >= 1) return 0;
    Panels.PanelSettings = LoadPanel(0, QStringLiteral("settings"));
    if (Panels.PanelSettings < 1) return Panels.PanelSettings;
    Connect_settings_panel();
    const int result =
        RecallPanelState(Panels.PanelSettings, QString::fromStdString(Settings_file()), 1);
    Get_location_settings();
    return result;
}

void Settings_menu() {
    Settings_menu_callback();
    DisplayPanel(Panels.PanelSettings);
}

int Close_settings() {
    Get_location_settings();
    if (Shown_location.City.empty() && Shown_location.Zip.empty() && Shown_location.International.empty()) {
        MessagePopup("Home Location", "Home location not defined. Please enter a location.");
        return -1;
    }
    SavePanelState(Panels.PanelSettings, QString::fromStdString(Settings_file()), 1);
    Panels.PanelSettings = DiscardPanel(Panels.PanelSettings);
    return 0;
}
