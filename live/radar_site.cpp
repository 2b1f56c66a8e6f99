#include "live/radar_site.h"

#include "live/feed_text.h"
#include "live/json_read.h"

namespace nimbrel_live {

std::optional<RadarSite> read_points(std::string_view json) {
    const Json document = parse_json(json);
    const Json& properties = member(document, "properties");
    if (!properties.is_object()) return std::nullopt;
    RadarSite site;
    // NEXRAD sites go by their ICAO id less its first letter: KIWA is IWA,
    // PHKI (Hawaii) is HKI.
    const std::string station = station_id(text_at(properties, "radarStation").value_or(""), 4);
    site.nexrad = station.size() == 4 ? station.substr(1) : station;
    if (station.size() == 4) site.id = station;
    const Json& location = member(member(properties, "relativeLocation"), "properties");
    site.state = station_id(text_at(location, "state").value_or(""), 2);
    return site;
}

}  // namespace nimbrel_live
