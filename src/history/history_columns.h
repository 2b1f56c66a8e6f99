#pragma once
// The readings the history keeps of every observation, one column each, in
// the feed's own units. The store's columns, the view's plots and the export
// all loop over this one table, so a reading joins the history here.
#include <cstddef>

#include "feed/parameters.h"
#include "feed/records.h"

struct History_column {
    const char* name;             // column name in the file and the export
    float StationData::*member;   // the reading as received
    int param_row;                // Param_row: its unit type and decimals
    const char* feed_unit;        // the unit it is stored in
};

inline constexpr History_column History_columns[] = {
    {"temperature", &StationData::temp_f, Param_temperature, "F"},
    {"dew_point", &StationData::dewpoint_f, Param_dewpoint, "F"},
    {"humidity", &StationData::humidity_pct, Param_humidity, "pct"},
    {"wind_direction", &StationData::wind_dir, Param_wind_direction, "eighths"},
    {"wind_speed", &StationData::wind_mph, Param_wind_speed, "mph"},
    {"wind_gust", &StationData::gust_mph, Param_wind_gust, "mph"},
    {"pressure", &StationData::baro_in, Param_barometer, "inHg"},
    {"rain_rate", &StationData::rain_rate_in, Param_rain_rate, "in_per_h"},
};

inline constexpr std::size_t History_column_count =
    sizeof(History_columns) / sizeof(History_columns[0]);

// Column numbers of the readings the view plots.
enum History_column_no : std::size_t {
    Hist_temperature, Hist_dew_point, Hist_humidity, Hist_wind_direction,
    Hist_wind_speed, Hist_wind_gust, Hist_pressure, Hist_rain_rate,
};
