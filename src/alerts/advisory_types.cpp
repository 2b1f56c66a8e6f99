#include "alerts/advisory_types.h"

const Warning_type Warning_data[Warning_type_count] = {
    {"SPE", "Special Weather Statement", 1},
    {"WIN", "Winter Weather Statement", 1},
    {"TOR", "Tornado Warning", 4},
    {"TOW", "Tornado Watch", 3},
    {"SEW", "Severe Thunderstorm Watch", 3},
    {"FLO", "Flood Warning", 4},
    {"SVR", "Severe Weather Statement", 3},
    {"REP", "Local Storm Report", 1},
    {"THU", "Severe Thunderstorm Warning", 4},
    {"HUR", "Local Hurricane Statement", 4},
    {"WRN", "Severe Thunderstorm Warning", 4},
    {"FOG", "Dense Fog Advisory", 2},
    {"WND", "High Wind Advisory", 2},
    {"WAT", "Flood Watch / Flood Statement", 3},
    {"HEA", "Heat Advisory", 2},
    {"FIR", "Fire Weather Advisory", 2},
    {"HAI", "Small Hail", 2},
    {"BIG", "Big Hail", 2},
    {"LIG", "Lightning", 4},
    {"KIL", "Deaths or Injuries", 4},
    {"SNO", "Heavy Snow", 3},
    {"TTT", "Tornado", 4},
    {"FFF", "Flooding", 4},
    {"WWW", "Wind Damage", 4},
    {"REC", "Record Report", 1},
};

const Warning_type* Find_warning_type(std::string_view line) {
    for (const Warning_type& type : Warning_data)
        if (line.find(type.code) != std::string_view::npos) return &type;
    return nullptr;
}
