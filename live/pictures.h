// The pictures of the maps, radar and US advisories views, from public
// services: the National Weather Service's radar images (RIDGE, "standard"
// pictures: GET /ridge/standard/<site or sector>_0.gif, the latest still,
// and _loop.gif, the last hour animated), its national forecast maps (NDFD,
// GET /images/conus/<element>1_conus.png), the Weather Prediction Center's
// fronts, the Storm Prediction Center's outlooks and storm reports, the
// National Hurricane Center's tropical outlook, the Climate Prediction
// Center's UV index and the GOES-East satellite pictures. A map no public
// service draws is a small picture saying so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "service/shared/query_params.h"

namespace nimbrel_live {

struct Picture {
    // The picture's web address (base and path), empty when no public
    // service draws it: the answer is then the picture not_available_picture
    // draws with `label`.
    std::string url;
    std::string label;  // what the picture shows, for that answer ("Jet Stream")
};

// How an address of the program's image views names its picture, or
// nothing when the path is no picture address:
//   cgi-bin/radar/CRVNIDS?station=<site>&num=<frames>...   a radar site
//   data/640x480/2xradar<region>.gif, ..._anim.gif          a region's radar
//   data/640x480/2x<area>_<type>.gif, ..._anim.gif,
//   data/640x480/<area>_<type>_anim.gif                      a map
//   data/severe/..., data/images/tropical.gif                the advisory maps
// `radar_site_id` gives the four-letter id of a three-letter radar site
// ("ATX" -> "KATX"). A value of the address only ever chooses among fixed
// paths; none is put into an address unless it is three or four capitals
// and digits.
// `base`: the base address every picture is asked at instead of its own
// service's (tests); empty for the services themselves.
std::optional<Picture> picture_for(std::string_view path, const nimbrel_service::QueryParams& params,
                                   const std::string& base,
                                   const std::function<std::string(std::string_view site)>& radar_site_id);

// The four-letter id of a radar site the feed names by three letters: "P"
// before the sites of Alaska, Hawaii and Guam, "T" before Puerto Rico's, "K"
// before the others; a four-letter id as it is. Empty for anything else.
std::string radar_site_id(std::string_view site);

// A small GIF (400 x 100) that says the `label` map is not available with
// live weather.
std::string not_available_picture(const std::string& label);

}  // namespace nimbrel_live
