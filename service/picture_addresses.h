// Which picture an image address asks for: weather maps and radar
// ("data/640x480/..." and "cgi-bin/radar/CRVNIDS?..."), advisory maps
// ("data/severe/...", "data/images/tropical.gif") and the brand icon.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/shared/query_params.h"

namespace nimbrel_service {

enum class PictureKind {
    Map,             // a map type over a region or country
    RegionalRadar,   // "2xradar<region>.gif"
    SiteRadar,       // one radar site, "cgi-bin/radar/CRVNIDS"
    SevereNow,       // current watches and warnings
    SevereToday,     // severe-weather outlook for today
    SevereTomorrow,  // ... and tomorrow
    StormReports,    // today's storm reports
    Tropical,        // tropical outlook
    BrandIcon,       // the brand's small link icon
};

struct PictureRequest {
    PictureKind kind = PictureKind::Map;
    std::string area;   // region or country code, radar region or radar site
    std::string type;   // map type code, for maps
    std::string label;  // extra caption, for site radar
    int frames = 1;     // more than 1: animated
    int delay_cs = 50;  // per frame, hundredths of a second
};

// The picture an address path (without the leading '/') and its query ask
// for, or nothing when the path is not an image address or names an unknown
// map type.
std::optional<PictureRequest> picture_for(std::string_view path, const QueryParams& params);

// The caption of a map type code ("st" gives "Temperature"), or null.
const char* map_type_label(std::string_view code);

// Requests with the same key give the same picture.
std::string picture_key(const PictureRequest& request);

}  // namespace nimbrel_service
