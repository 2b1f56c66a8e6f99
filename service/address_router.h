// Maps every address the client program fetches to its answer from the samples.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "service/shared/answer.h"
#include "service/shared/query_params.h"
#include "service/sample_library.h"
#include "service/weather_pictures.h"

namespace nimbrel_service {

struct RouteContext {
    const SampleLibrary& library;
    PictureCache& pictures;
    std::string base;   // "http://127.0.0.1:PORT", put where the samples say {base}
    std::time_t now;    // observation times are moved up to it
    std::function<int(const Place&)> advisory_level;
    std::string latest_version;  // empty: the version file as in the sample
};

// The answer to a GET of `path` (decoded, without the leading '/') with its
// query. Addresses:
//   auto/tessaly/<ZIP>, auto/tessaly/<ST>/<City_Name>.html,
//   auto/tessaly/global/stations/<number>.html
//       with METAR, PWS, almanac, 5DayFct: the home feed with those parts;
//       with STATION or PWSSTATION (or an international METAR=1 alone): a
//       favourite's station answer; with Warning=1: the advisory feed; with
//       PROMO=RIGHT: the brand's right-hand pane page (also for a place the
//       samples do not hold, named from its address)
//   cgi-bin/findweather/getForecast?query=...: a search answer
//   autoasp/tessaly/brandprefs.php?brand=...: brand preferences
//   autoasp/downloads/upgrade.html: the version file
//   data/640x480/..., data/severe/..., data/images/tropical.gif,
//   cgi-bin/radar/CRVNIDS?..., Nimbrel/linkicon.gif: pictures
//   Nimbrel/banner.html, Nimbrel/TessalyWeather.html: brand pages
//   any other path ending in ".html", ".asp", ".adp", ".php" or "/": a plain page
// Everything else is 404.
Answer route(std::string_view path, const QueryParams& params, const RouteContext& context);

}  // namespace nimbrel_service
