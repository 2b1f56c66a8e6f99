/*
 * Lists the live panel's controls by name with the Qt class expected of each, for the panel
 * catalogue to check. The controls that occur once stand in a literal list; those repeated for
 * each forecast day or favourite slot are appended from the name tables.
 */
#include "display/ui/live_catalogue.h"

#include "display/ui/live_controls.h"

std::vector<Declared_control> Live_declared_controls() {
    namespace lp = live_panel;
    // The classes are the least the program needs: QAbstractButton covers push buttons and tool
    // buttons alike. A control added to the live panel's names needs its own entry here too, or
    // the catalogue will not hear of it.
    std::vector<Declared_control> controls = {
        {lp::Location, "QLabel"},
        {lp::Observation_time, "QLabel"},
        {lp::Download_indicator, "QLabel"},
        {lp::Station_selector, "QComboBox"},
        {lp::International_help, "QAbstractButton"},
        {lp::Station_id, "QLabel"},
        {lp::Station_link, "QLabel"},
        {lp::Station_link_button, "QAbstractButton"},
        // The painted gauges; a loader that does not know them makes plain
        // widgets, so only their base class is checked here.
        {lp::Thermometer, "QWidget"},
        {lp::Humidity_gauge, "QWidget"},
        {lp::Wind_compass, "QWidget"},
        {lp::Temperature, "QLabel"},
        {lp::Feels_like_caption, "QLabel"},
        {lp::Feels_like, "QLabel"},
        {lp::Barometer, "QLabel"},
        {lp::Humidity, "QLabel"},
        {lp::Dewpoint, "QLabel"},
        {lp::Wind_direction, "QLabel"},
        {lp::Wind_speed, "QLabel"},
        {lp::Gust, "QLabel"},
        {lp::Rain_rate, "QLabel"},
        {lp::Condition_picture, "QLabel"},
        {lp::Condition_caption, "QLabel"},
        {lp::Condition_text, "QLabel"},
        {lp::Average_high, "QLabel"},
        {lp::Average_low, "QLabel"},
        {lp::Record_high, "QLabel"},
        {lp::Record_low, "QLabel"},
        {lp::Record_high_year, "QLabel"},
        {lp::Record_low_year, "QLabel"},
        {lp::Month_precip, "QLabel"},
        {lp::Year_precip, "QLabel"},
        {lp::Month_precip_unit, "QLabel"},
        {lp::Year_precip_unit, "QLabel"},
        {lp::Sunrise, "QLabel"},
        {lp::Sunset, "QLabel"},
        {lp::Moonrise, "QLabel"},
        {lp::Moonset, "QLabel"},
        {lp::Moon_age, "QLabel"},
        {lp::Illumination, "QLabel"},
        {lp::Back_home, "QAbstractButton"},
        {lp::Favorites, "QComboBox"},
        {lp::Add_favorites, "QAbstractButton"},
        {lp::Remove_favorites, "QAbstractButton"},
        {lp::Favorites_hint, "QLabel"},
    };
    // Starts at 1 because element 0 of these tables is nullptr; an entry made from it would have
    // no name. Five days with four labels each add 20 entries.
    for (int day = 1; day <= lp::Forecast_slots; ++day) {
        controls.push_back({lp::Live_fdate_display[day], "QLabel"});
        controls.push_back({lp::Live_fpicture_display[day], "QLabel"});
        controls.push_back({lp::Live_fhilo_display[day], "QLabel"});
        controls.push_back({lp::Live_fore_display[day], "QLabel"});
    }
    // Slots also count from 1, and the last one is included, so both tables need Favourite_slots +
    // 1 elements.
    for (int slot = 1; slot <= lp::Favourite_slots; ++slot) {
        controls.push_back({lp::Live_fav_display[slot], "QLabel"});
        controls.push_back({lp::Live_data_display[slot], "QLabel"});
    }
    return controls;
}
