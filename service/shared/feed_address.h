// Reads the client program's location addresses: which place a feed address
// names, and which parts of the feed its query asks for. The sample service
// looks the place up in its samples, the live gateway in public sources.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/shared/feed_builder.h"
#include "service/shared/query_params.h"

namespace nimbrel_service {

// Every location address starts with this, after the server's base and "/".
constexpr std::string_view kLocationPrefix = "auto/tessaly/";

// The place a location address names, by the first of its three forms.
struct FeedPlace {
    enum class Form { Zip, CityState, International };
    Form form = Form::Zip;
    std::string zip;      // five digits (a ZIP+4 is cut to them)
    std::string state;    // as written, e.g. "AZ"
    std::string city;     // as written, underscores for blanks
    std::string station;  // the international station, as written
};

// True for a five-digit ZIP code, alone or as ZIP+4 ("85377-1234").
bool is_zip(std::string_view text);

// The place of a location address given without "auto/tessaly/":
//   "<ZIP>", "<ST>/<City_Name>.html", "global/stations/<station>.html".
// Nothing for any other shape (also an empty state, city or station).
std::optional<FeedPlace> read_feed_place(std::string_view rest);

// What a feed address asks for, from its query keys ("1" means yes). With
// none of METAR, PWS, almanac and 5DayFct the whole feed is asked for.
FeedRequest feed_request(const QueryParams& params);

// A favourite's address: a named station (STATION= or PWSSTATION=), or an
// international address with "METAR=1" alone, which asks for its airports.
bool asks_for_station(const QueryParams& params, bool international);

}  // namespace nimbrel_service
