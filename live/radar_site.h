// A US place's radar site from the National Weather Service's points API
// (GET /points/<lat>,<lon>, GeoJSON): "properties" holds "radarStation" (the
// four-letter id of the nearest NEXRAD, e.g. "KIWA") and "relativeLocation"
// whose "properties" name the nearest city's "state". Places outside the
// service's area answer 404.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nimbrel_live {

struct RadarSite {
    std::string nexrad;  // the three-letter site id the feed carries ("IWA"); empty when not given
    std::string id;      // the site's own four-letter id ("KIWA"); empty when not given
    std::string state;   // the state the point lies in, empty when not given
};

// The radar site of an answer; nothing when the text is no JSON object with
// a "properties" object.
std::optional<RadarSite> read_points(std::string_view json);

}  // namespace nimbrel_live
