/*
 * Ties the link buttons and menu commands to the pages they open. Current_link_inputs collects the
 * brand, configuration, location, live station and date afresh, and both the dimming and the click
 * pass them to Service_link_address, so the two follow the same rule. Connect_link_buttons must
 * run after the panels are loaded, because it finds the buttons through their handles. The menu
 * commands bypass the button table and call Open_service_link directly.
 */
#include <QAbstractButton>

#include "alerts/ui/alert_controls.h"
#include "base/config.h"
#include "feed/records.h"
#include "links/ui/link_controls.h"
#include "links/ui/links.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"

namespace {

// Holds the address of a panel handle rather than its value, so each use sees the handle as it is
// then, even if the panel was loaded or discarded after the table was set up.
struct Link_button {
    int* panel;
    const char* control;
    Service_link link;
};

const Link_button Link_buttons[] = {
    {&Panels.PanelLive, link_buttons::Station, Service_link::Station},
    {&Panels.PanelLive, link_buttons::Forecast, Service_link::Forecast},
    {&Panels.PanelLive, link_buttons::Star, Service_link::Star},
    {&Panels.PanelMaps, link_buttons::Maps, Service_link::Maps},
    {&Panels.PanelRadar, link_buttons::Radar, Service_link::Radar},
    {&Panels.PanelRadar, link_buttons::Radar_faq, Service_link::Radar_faq},
    {&Panels.PanelAlert, link_buttons::Warning_map, Service_link::Warning_map},
    {&Panels.PanelWarning, link_buttons::Severe, Service_link::Severe},
};

void Fill_live_station(Link_inputs& in) {
    // This check has to come first, because Live_station_no is used as an index below. Without a
    // valid row the station fields keep their defaults, and the empty id leaves the history link
    // without a page.
    if (!Live_row_valid(Conditions)) return;
    const StationData& live = Conditions.MesoData[Conditions.Live_station_no];
    in.station_id = live.id.str();
    in.station_lat = live.lat;
    in.station_lon = live.lon;
    in.station_url = live.url.str();
}

}  // namespace

Link_inputs Current_link_inputs() {
    Link_inputs in;
    Fill_brand_link_inputs(in);
    in.feed_server = Config.Feed_server;
    in.brand_web_server = Config.Brand_web_server;
    in.city = Shown_location.City.str();
    in.state = Shown_location.State.str();
    in.international = Shown_location.International.str();
    in.tz_name = Shown_location.TZName.str();
    Fill_live_station(in);
    in.year = Clock.Yyyy;
    in.month = Clock.Month;
    in.day = Clock.Day;
    // The map choice lives in the advisories panel's control, so it can be read only while that
    // panel is loaded. Otherwise 0 stands in, which selects "severe.asp".
    in.map_choice =
        Panels.PanelAlert > 0 ? GetCtrlInt(Panels.PanelAlert, alert_panel::Severe_map) : 0;
    return in;
}

bool Open_service_link(Service_link link) {
    const std::string address = Service_link_address(link, Current_link_inputs());
    // False covers both a link without an address and a browser that could not be started, and the
    // click handler then dims the buttons afresh.
    if (address.empty()) return false;
    return Open_web_address(address);
}

void Connect_link_buttons() {
    for (const Link_button& b : Link_buttons) {
        auto* button = qobject_cast<QAbstractButton*>(Ctrl(*b.panel, b.control));
        // A panel that is not loaded or lacks the button is skipped, and the remaining rows are
        // still connected.
        if (!button) continue;
        const Service_link link = b.link;
        QObject::connect(button, &QAbstractButton::clicked, button, [link] {
            // Checked again at the click: the inputs may have changed since
            // the button was last dimmed.
            if (!Open_service_link(link)) Update_link_buttons();
        });
    }
    // Sets the first dimmed state, so the buttons are right before the first live refresh.
    Update_link_buttons();
}

void Update_link_buttons() {
    // One set of inputs serves the whole pass, so the buttons are judged on the same data. Rows
    // whose panel is not loaded are passed over.
    const Link_inputs in = Current_link_inputs();
    for (const Link_button& b : Link_buttons)
        if (*b.panel > 0)
            Set_ctrl_dimmed(*b.panel, b.control, Service_link_address(b.link, in).empty());
}

void Open_tessaly_link() { Open_service_link(Service_link::Tessaly); }
void Tessaly_menu() { Open_tessaly_link(); }
void Corvane_menu() { Open_service_link(Service_link::Corvane_home); }
void Faq_callback() { Open_service_link(Service_link::Faq); }
