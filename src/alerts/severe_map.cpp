/*
 * Looks up a map choice's label or image address in one constant table, checking the range first
 * so that -1 or 5 never reads outside it.
 */
#include "alerts/severe_map.h"

#include "base/config.h"

namespace {

struct Severe_map {
    const char* label;
    bool on_map_server;  // else the feed server
    const char* path;
};

// A row's position is its choice number, the same order in which the panel's list is filled:
// choice 2 is tomorrow's outlook.
constexpr Severe_map Severe_maps[Severe_map_count] = {
    {"Current watches and warnings", false, "data/severe/current_severe_nostatefarm.gif"},
    {"Severe weather outlook today", true, "data/severe/today_severeforecast.gif"},
    {"Severe weather outlook tomorrow", true, "data/severe/tomorrow_severeforecast.gif"},
    {"Current storm reports", false, "data/severe/current_REP_nostatefarm.gif"},
    {"Tropical weather", true, "data/images/tropical.gif"},
};

}  // namespace

const char* Severe_map_label(int value) {
    return value >= 0 && value < Severe_map_count ? Severe_maps[value].label : nullptr;
}

std::string Severe_map_address(int value) {
    if (value < 0 || value >= Severe_map_count) return {};
    const Severe_map& map = Severe_maps[value];
    return Server_address(map.on_map_server ? Config.Map_server : Config.Feed_server, map.path);
}
