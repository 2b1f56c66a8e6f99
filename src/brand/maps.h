#pragma once
// The maps and radar views' choices, their catalogues and the addresses of
// the images they show.
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

struct Map_type {
    const char* label;
    const char* code;
};

// The four map-type lists: the United States, abroad, Alaska, and the United
// States after Alaska (without "Infrared Sat").
enum class Map_list { United_states, Abroad, Alaska, After_alaska };
const std::vector<Map_type>& Map_types(Map_list list);

// The country and region lists: label and code, "us" first in both.
struct Map_area {
    const char* label;
    const char* code;
};
const std::vector<Map_area>& Map_countries();
const std::vector<Map_area>& Map_regions();

// The maps view's values, read from its controls by Get_map.
struct Map_choice {
    Text<12> Maptype;
    Text<4> Region;      // "us" the whole country, "ak" Alaska
    Text<4> Country;     // "us" first
    int Country_ix = 0;  // 0 the United States
    int Animate_maps = 0;
    int Alaska_maps_flag = 0;  // the map-type list holds the Alaska list
};

// The radar view's values, read by Get_radar.
struct Radar_choice {
    int Radar = 0;  // 0 radar site, 1 regional radar, 2 national radar
    int Animate_radar = 0;
    Text<20> Radregion;
    Text<20> Nexrad;
};

extern Map_choice Maps;
extern Radar_choice Radar_view;

// The list the map-type list changes to after a region change, updating the
// Alaska flag; false when the list stays as it is.
bool Map_list_after_region(std::string_view region, int& alaska_flag, Map_list& list);

// Animation is not offered for this map type (and country).
bool Animation_refused(std::string_view maptype, int country_ix);

// The map image address on `map_server`; values are percent-encoded.
std::string Map_address(const std::string& map_server, const Map_choice& choice);

struct Radar_place {
    float lat = 0.0f, lon = 0.0f;
    std::string_view city, state;
};

struct Radar_servers {
    std::string radar, icon, map;
};

// The radar image address; empty for an unknown radar kind.
std::string Radar_address(const Radar_servers& servers, const Radar_choice& choice,
                          const Radar_place& place);
