#pragma once
// Control names of the live panel ("live"); its favourites group is the
// favourites' own (store/ui/favourite_controls.h). Tables indexed by slot or day
// count from 1, like the records they show; element 0 is never a control.

#include "store/ui/favourite_controls.h"

namespace live_panel {

// Header: the location, the station choice and the observation.
constexpr const char* Location = "location";
constexpr const char* Observation_time = "observation_time";
constexpr const char* Download_indicator = "download_indicator";  // visible while the home feed downloads
constexpr const char* Station_selector = "station_selector";      // item value = MesoData row
constexpr const char* International_help = "international_help";
constexpr const char* Station_id = "station_id";
constexpr const char* Station_link = "station_link";                // the station's link label
constexpr const char* Station_link_button = "station_link_button";  // opens the station's page

// Gauges.
constexpr const char* Thermometer = "thermometer";
constexpr const char* Humidity_gauge = "humidity_gauge";
constexpr const char* Wind_compass = "wind_compass";

// Readouts.
constexpr const char* Temperature = "temperature";
constexpr const char* Feels_like_caption = "feels_like_caption";
constexpr const char* Feels_like = "feels_like";
constexpr const char* Barometer = "barometer";
constexpr const char* Humidity = "humidity";
constexpr const char* Dewpoint = "dewpoint";
constexpr const char* Wind_direction = "wind_direction";
constexpr const char* Wind_speed = "wind_speed";
constexpr const char* Gust = "gust";
constexpr const char* Rain_rate = "rain_rate";

// Current conditions picture, its caption and text.
constexpr const char* Condition_picture = "condition_picture";
constexpr const char* Condition_caption = "condition_caption";
constexpr const char* Condition_text = "condition_text";

// Forecast days 1 to 5: day name, picture, high and low, condition text.
constexpr int Forecast_slots = 5;
constexpr const char* Live_fdate_display[Forecast_slots + 1] = {
    nullptr, "forecast_day_1", "forecast_day_2", "forecast_day_3", "forecast_day_4",
    "forecast_day_5"};
constexpr const char* Live_fpicture_display[Forecast_slots + 1] = {
    nullptr, "forecast_picture_1", "forecast_picture_2", "forecast_picture_3",
    "forecast_picture_4", "forecast_picture_5"};
constexpr const char* Live_fhilo_display[Forecast_slots + 1] = {
    nullptr, "forecast_hilo_1", "forecast_hilo_2", "forecast_hilo_3", "forecast_hilo_4",
    "forecast_hilo_5"};
constexpr const char* Live_fore_display[Forecast_slots + 1] = {
    nullptr, "forecast_text_1", "forecast_text_2", "forecast_text_3", "forecast_text_4",
    "forecast_text_5"};

// Almanac.
constexpr const char* Average_high = "average_high";
constexpr const char* Average_low = "average_low";
constexpr const char* Record_high = "record_high";
constexpr const char* Record_low = "record_low";
constexpr const char* Record_high_year = "record_high_year";
constexpr const char* Record_low_year = "record_low_year";
constexpr const char* Month_precip = "month_precip";
constexpr const char* Year_precip = "year_precip";
constexpr const char* Month_precip_unit = "month_precip_unit";
constexpr const char* Year_precip_unit = "year_precip_unit";

// Sun and moon, and the command that shows the home location again.
constexpr const char* Sunrise = "sunrise";
constexpr const char* Sunset = "sunset";
constexpr const char* Moonrise = "moonrise";
constexpr const char* Moonset = "moonset";
constexpr const char* Moon_age = "moon_age";          // whole days, 0 to 30
constexpr const char* Illumination = "illumination";  // "72%"
constexpr const char* Back_home = "back_home";  // the home command

}  // namespace live_panel
