/*
 * Carries the live station's record to the panel, the balloon and the window title, and takes the
 * user's choice of station back. Update_live_display is the main path: it settles the row, shows
 * the station, then runs the alarms, title and CSV steps. A choice in the selector stores its row
 * and identifier in Conditions and follows the same path. The identifier is what finds the station
 * again when a new feed puts it in another row. Recall_live_panel restores the saved choice
 * through the same Get_station_id.
 */
#include "display/ui/live_panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <string>

#include "alerts/ui/alerts.h"
#include "base/data_dirs.h"
#include "calc/ui/units_panel.h"
#include "calc/units.h"
#include "display/balloon_texts.h"
#include "display/live_readouts.h"
#include "feed/feels_like.h"
#include "display/station_choice.h"
#include "display/ui/live_controls.h"
#include "display/ui/realtime_update.h"
#include "display/ui/station_list.h"
#include "display/ui/sun_moon_panel.h"
#include "feed/records.h"
#include "feed/ui/location_commands.h"
#include "links/ui/links.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/panel_handles.h"
#include "platform/panel_state.h"
#include "platform/panels.h"
#include "store/settings_index.h"
#include "store/ui/store.h"
#include "tray/balloon_controls.h"

namespace {

namespace lp = live_panel;

// Runs `handler` on each click of the named button. A control that is missing or is not a button
// gives a null cast and is passed over. The button is also the connection's context, so the
// connection ends with it. Connecting the same button twice would run the handler twice per click.
template <typename Handler>
void Connect_button(int panel, const char* name, Handler handler) {
    if (auto* button = qobject_cast<QAbstractButton*>(Ctrl(panel, name)))
        QObject::connect(button, &QAbstractButton::clicked, button, handler);
}

bool Live_row_current() { return Live_row_valid(Conditions); }

// An empty link text hides the button, so there is nothing to click that leads nowhere, and the
// tooltip falls back on a fixed phrase.
void Show_link(const Live_readouts& shown) {
    SetCtrlVal(Panels.PanelLive, lp::Station_link, shown.link_text.view());
    Set_ctrl_tooltip(Panels.PanelLive, lp::Station_link,
                     shown.link_text.empty() ? std::string_view("The station's own description")
                                             : shown.link_text.view());
    Set_ctrl_visible(Panels.PanelLive, lp::Station_link_button, !shown.link_text.empty());
}

void Show_gauges(const Live_readouts& shown) {
    SetCtrlVal(Panels.PanelLive, lp::Thermometer, static_cast<double>(shown.thermometer));
    SetCtrlVal(Panels.PanelLive, lp::Humidity_gauge, static_cast<double>(shown.humidity_gauge));
    // The compass needs three numbers where SetCtrlVal passes one, so they are set as Qt
    // properties by name; "value" is the wind speed.
    if (QWidget* compass = Ctrl(Panels.PanelLive, lp::Wind_compass)) {
        compass->setProperty("direction", static_cast<double>(shown.compass));
        compass->setProperty("value", static_cast<double>(shown.compass_speed));
        compass->setProperty("gust", static_cast<double>(shown.compass_gust));
    }
}

void Show_readouts(const Live_readouts& shown) {
    SetCtrlVal(Panels.PanelLive, lp::Temperature, shown.temperature.view());
    SetCtrlVal(Panels.PanelLive, lp::Humidity, shown.humidity.view());
    SetCtrlVal(Panels.PanelLive, lp::Dewpoint, shown.dewpoint.view());
    SetCtrlVal(Panels.PanelLive, lp::Barometer, shown.barometer.view());
    SetCtrlVal(Panels.PanelLive, lp::Rain_rate, shown.rain_rate.view());
    SetCtrlVal(Panels.PanelLive, lp::Wind_speed, shown.wind.view());
    SetCtrlVal(Panels.PanelLive, lp::Gust, shown.gust.view());
    // A kind without a caption gives null, and the caption already on the panel then stays. The
    // leading :: marks the function, as against the control name spelt the same in live_panel.
    if (const char* caption = ::Feels_like_caption(shown.feels_like_kind))
        SetCtrlVal(Panels.PanelLive, lp::Feels_like_caption, caption);
    SetCtrlVal(Panels.PanelLive, lp::Feels_like, shown.feels_like.view());
    SetCtrlVal(Panels.PanelLive, lp::Observation_time, shown.observation_time.view());
    SetCtrlVal(Panels.PanelLive, lp::Wind_direction, shown.wind_direction.view());
}

// The balloon repeats the main readings, where and what, and the wind in words.
void Show_balloon(const StationData& r, const Live_readouts& shown) {
    if (Panels.PanelBalloon <= 0) return;
    SetCtrlVal(Panels.PanelBalloon, balloon::Location, Balloon_location_line());
    SetCtrlVal(Panels.PanelBalloon, balloon::Time, r.time_text.view());
    SetCtrlVal(Panels.PanelBalloon, balloon::Temperature, shown.temperature.view());
    SetCtrlVal(Panels.PanelBalloon, balloon::Humidity, shown.humidity.view());
    SetCtrlVal(Panels.PanelBalloon, balloon::Barometer, shown.barometer.view());
    SetCtrlVal(Panels.PanelBalloon, balloon::Rain_rate, shown.rain_rate.view());
    SetCtrlVal(Panels.PanelBalloon, balloon::Wind, Balloon_wind_line(r));
}

// Link, gauges and readouts of the live station, and the balloon.
void Show_live_station(const StationData& r) {
    // Worked out once and handed to all four parts, so gauges, texts and balloon cannot disagree
    // about the same record.
    const Live_readouts shown = Live_readouts_for(r, Conditions.Live_feels_like);
    Show_link(shown);
    Show_gauges(shown);
    Show_readouts(shown);
    Show_balloon(r, shown);
}

}  // namespace

// Finds the chosen station's row in the present feed. With no rows it changes nothing. When the
// identifier is not found, Live_station_row gives a fallback row, but Station_id is left as it is,
// so the chosen station is taken up again once a later feed lists it.
void Update_live_station_no() {
    if (Conditions.No_rows <= 0) return;
    const int found = Find_station_row(Conditions.Station_id.c_str(), Conditions.MesoData, Conditions.No_rows);
    Conditions.Live_station_no = Live_station_row(Conditions.Station_id.c_str(), Conditions.Live_station_no, Conditions.MesoData, Conditions.No_rows);
    if (found > 0) SetCtrlVal(Panels.PanelLive, lp::Station_selector, Conditions.Live_station_no);
    if (Conditions.No_rows != Live_shown.No_rows_z1) {
        Live_shown.No_rows_z1 = Conditions.No_rows;
        Update_station_list();
    }
    SetCtrlVal(Panels.PanelLive, lp::Station_id, Conditions.MesoData[Conditions.Live_station_no].id.view());
}

// The order matters: the row is settled first because the later steps read Live_station_no, and
// the feels-like value is stored before Show_live_station reads it.
void Update_live_display() {
    Update_live_station_no();
    Store_live_feels_like(Conditions);
    Calc_sun_moon(Clock.Month, Clock.Day, Clock.Yyyy);
    // Repeated here because Update_live_station_no sets the selector only when the identifier was
    // found, and may update the station list after that.
    SetCtrlVal(Panels.PanelLive, lp::Station_selector, Conditions.Live_station_no);
    SetCtrlVal(Panels.PanelLive, lp::Location, Location_line());
    Update_link_buttons();
    const bool current = Live_row_current();
    Update_favourite_buttons();
    if (current) Show_live_station(Conditions.MesoData[Conditions.Live_station_no]);
    // Stands before the early return, so the alarm step also runs when the live row is not valid;
    // the title and the CSV file need a valid row.
    Alarm_update_when_due();
    if (!current) return;
    Realtime_update();
    Update_title();
    Create_csv_file();
}

// Sets the ends of the thermometer's scale for the temperature unit: conversion 1 gives -45 to 50,
// any other -50 to 120. Update_live_display does not call this, so a change of unit needs its own
// call.
void Thermometer_range() {
    constexpr double Celsius_min = -45.0, Celsius_max = 50.0;
    constexpr double Fahrenheit_min = -50.0, Fahrenheit_max = 120.0;
    QWidget* thermometer = Ctrl(Panels.PanelLive, lp::Thermometer);
    if (!thermometer) return;
    const bool celsius = Units.Conversions[Unit_temperature] == 1;
    thermometer->setProperty("minimum", celsius ? Celsius_min : Fahrenheit_min);
    thermometer->setProperty("maximum", celsius ? Celsius_max : Fahrenheit_max);
}

// Get_station_id has to come first: Update_live_display looks the row up by identifier, and with
// the old identifier it would jump back to the station shown before.
int Station_id_callback(int, const char*) {
    Get_station_id();
    Update_live_display();
    return 0;
}

// Takes the row from the selector's item value and copies that row's identifier, keeping the two
// in step. A value that is not a number or lies outside 1 to Max_rows leaves the earlier choice.
// The limit is Max_rows, not No_rows, so a row beyond the present feed is accepted too.
void Get_station_id() {
    bool ok = false;
    const int row = GetCtrlVal(Panels.PanelLive, lp::Station_selector).toInt(&ok);
    if (!ok || row < 1 || row > Max_rows) return;
    Conditions.Live_station_no = row;
    Conditions.Station_id = Conditions.MesoData[Conditions.Live_station_no].id;
}

void Update_title() {
    QWidget* window = Panel_widget(Panels.PanelMenu);
    // Row 0 holds no station, so the window keeps its title until a row from 1 to Max_rows is
    // chosen.
    if (!window || Conditions.Live_station_no < 1 || Conditions.Live_station_no > Max_rows) return;
    window->setWindowTitle(From_bytes(Title_text(Conditions.MesoData[Conditions.Live_station_no])));
}

void Show_almanac(const Almanac_readouts& a) {
    SetCtrlVal(Panels.PanelLive, lp::Average_high, a.average_high.view());
    SetCtrlVal(Panels.PanelLive, lp::Average_low, a.average_low.view());
    SetCtrlVal(Panels.PanelLive, lp::Record_high, a.record_high.view());
    SetCtrlVal(Panels.PanelLive, lp::Record_low, a.record_low.view());
    SetCtrlVal(Panels.PanelLive, lp::Record_high_year, a.record_high_year.view());
    SetCtrlVal(Panels.PanelLive, lp::Record_low_year, a.record_low_year.view());
    SetCtrlVal(Panels.PanelLive, lp::Month_precip, a.month_precip.view());
    SetCtrlVal(Panels.PanelLive, lp::Year_precip, a.year_precip.view());
    // One label serves both totals, so month and year always show the same unit.
    const std::string unit = Precip_total_label();
    SetCtrlVal(Panels.PanelLive, lp::Month_precip_unit, unit);
    SetCtrlVal(Panels.PanelLive, lp::Year_precip_unit, unit);
}

// Opens the live station's own page, and does nothing without a valid row. The button that leads
// here is hidden by Show_link when there is no link text.
int Sponsor_callback(int, const char*) {
    if (Live_row_current()) Open_web_address(Conditions.MesoData[Conditions.Live_station_no].url.str());
    return 0;
}

// `index` is the position in the list, not the MesoData row that the item carries as its value.
void Select_station_list_item(int index) { SetCtrlIndex(Panels.PanelLive, lp::Station_selector,
                                                        index); }

void Connect_live_panel() {
    if (auto* selector = qobject_cast<QComboBox*>(Ctrl(Panels.PanelLive, lp::Station_selector))) {
        // Qt emits activated only when the user picks an item, so the selector settings made in
        // Update_live_display do not call back into it.
        QObject::connect(selector, &QComboBox::activated, selector,
                         [](int) { Station_id_callback(Panels.PanelLive, lp::Station_selector); });
    }
    Connect_button(Panels.PanelLive, lp::International_help,
                   [] { International_stations(Panels.PanelLive, lp::International_help); });
    Connect_button(Panels.PanelLive, lp::Station_link_button,
                   [] { Sponsor_callback(Panels.PanelLive, lp::Station_link_button); });
    Connect_button(Panels.PanelLive, lp::Back_home, [] { Go_home(); });
    Connect_favourites();
}

// Returns -1 without a panel, otherwise the result of RecallPanelState. A failed recall does not
// stop the steps after it, so the panel still gets a station row and a thermometer scale.
int Recall_live_panel() {
    if (Panels.PanelLive < 1) return -1;
    // Done before the recall; afterwards it would overwrite a restored choice.
    SetCtrlIndex(Panels.PanelLive, lp::Favorites, 0);
    const int result =
        RecallPanelState(Panels.PanelLive, QString::fromStdString(Settings_file()), Index_live);
    // A selector value outside the rows (a damaged or edited settings file)
    // gives row 1.
    bool ok = false;
    // Read as long long so that a number too large for int is still seen as out of range. A value
    // that is no number counts as row 0.
    const long long row = GetCtrlVal(Panels.PanelLive, lp::Station_selector).toLongLong(&ok);
    if (Restored_station_row(ok ? row : 0) != row) {
        Conditions.Live_station_no = 1;
        Conditions.Station_id = Conditions.MesoData[1].id;
    }
    // Takes over a good row with its identifier. For a value that is no row from 1 to Max_rows it
    // returns early, and the row 1 set above stands.
    Get_station_id();
    Update_fav_list();
    for (int slot = 1; slot <= lp::Favourite_slots; ++slot)
        SetCtrlVal(Panels.PanelLive, lp::Live_data_display[slot], "");
    Thermometer_range();
    return result;
}
