#pragma once
// Every field of a station row (StationData), in the order the program writes
// them out (--print-feed): a new field of StationData is added here, and the
// row's clearing and every listing of rows follow.
#include <cstddef>
#include <string_view>

#include "feed/records.h"

enum class Station_field_kind {
    Text,      // text: `text` reads it, `clear` empties it
    Reading,   // a float: `reading`; Missing_value when not given
    Obs_time,  // the observation time, No_obs_time when not given
};

struct Station_field {
    const char* name;
    Station_field_kind kind;
    float StationData::*reading;
    std::string_view (*text)(const StationData&);
    void (*clear)(StationData&);
    // Decimals written for a reading computed by trigonometry or division,
    // whose last bits may differ between maths libraries; -1 for the shortest
    // text that reads back as the same float.
    int decimals;
};

namespace station_fields {
template <auto Member>
std::string_view Text_of(const StationData& r) {
    return (r.*Member).view();
}
template <auto Member>
void Clear(StationData& r) {
    (r.*Member).clear();
}
template <auto Member>
constexpr Station_field Text_field(const char* name) {
    return {name, Station_field_kind::Text, nullptr, &Text_of<Member>, &Clear<Member>, -1};
}
constexpr Station_field Reading_field(const char* name, float StationData::*member,
                                      int decimals = -1) {
    return {name, Station_field_kind::Reading, member, nullptr, nullptr, decimals};
}
}  // namespace station_fields

inline constexpr Station_field Station_fields[] = {
    station_fields::Text_field<&StationData::id>("id"),
    station_fields::Text_field<&StationData::city>("city"),
    station_fields::Text_field<&StationData::neighborhood>("neighborhood"),
    station_fields::Text_field<&StationData::url>("url"),
    station_fields::Text_field<&StationData::url_text>("url_text"),
    station_fields::Text_field<&StationData::date_text>("date_text"),
    station_fields::Text_field<&StationData::time_text>("time_text"),
    {"obs_time", Station_field_kind::Obs_time, nullptr, nullptr, nullptr, -1},
    station_fields::Reading_field("age_hours", &StationData::age_hours, 4),
    station_fields::Reading_field("lat", &StationData::lat),
    station_fields::Reading_field("lon", &StationData::lon),
    station_fields::Reading_field("distance", &StationData::distance, 3),
    station_fields::Reading_field("distance_mi", &StationData::distance_mi, 3),
    station_fields::Reading_field("temp", &StationData::temp),
    station_fields::Reading_field("temp_f", &StationData::temp_f),
    station_fields::Reading_field("dewpoint", &StationData::dewpoint),
    station_fields::Reading_field("dewpoint_f", &StationData::dewpoint_f),
    station_fields::Reading_field("humidity", &StationData::humidity),
    station_fields::Reading_field("humidity_pct", &StationData::humidity_pct),
    station_fields::Text_field<&StationData::wind_dir_name>("wind_dir_name"),
    station_fields::Reading_field("wind_dir", &StationData::wind_dir),
    station_fields::Reading_field("wind", &StationData::wind),
    station_fields::Reading_field("wind_mph", &StationData::wind_mph),
    station_fields::Reading_field("gust", &StationData::gust),
    station_fields::Reading_field("gust_mph", &StationData::gust_mph),
    station_fields::Reading_field("baro", &StationData::baro),
    station_fields::Reading_field("baro_in", &StationData::baro_in),
    station_fields::Reading_field("rain_rate", &StationData::rain_rate),
    station_fields::Reading_field("rain_rate_in", &StationData::rain_rate_in),
    station_fields::Reading_field("wind_chill", &StationData::wind_chill),
    station_fields::Reading_field("heat_index", &StationData::heat_index),
    station_fields::Reading_field("tz_hours", &StationData::tz_hours),
};

// Every text field empty, every reading Missing_value and no observation
// time: a row that holds nothing of the station it held before.
void Clear_station(StationData& r);
