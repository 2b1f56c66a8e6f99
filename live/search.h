// Find Weather: the program's search text (blanks and commas sent as '+')
// answered from the geocoding API's matches and the airport reports, in the
// three forms the program reads: the list of places ("RESULTS=list" and
// "DB.<n>.<key>=<value>" lines), the header of the one place found (which
// the program takes the place from and asks for its feed by), or the page
// that says "city not found".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "live/place.h"

namespace nimbrel_live {

// The most places a list holds: what the list window shows at once.
constexpr std::size_t kMostListed = 10;

struct Search_plan {
    enum class Kind {
        Nothing,            // an empty text: no place
        Zip,                // a ZIP code: the US place that has it
        Airport_then_name,  // four capitals and digits ("KPHX"): an airport, else a place of that name
        Name_then_airport,  // four letters otherwise ("Oslo"): a place, else an airport
        Name,               // a place's name, with a state or a country or neither
    };
    Kind kind = Kind::Nothing;
    std::string name;     // the text the geocoding API is asked for (UTF-8)
    std::string country;  // the country filter (two capitals), empty for none
    std::string state;    // a US state code the places must lie in, empty for any
    std::string airport;  // the airport id to try (upper case)
};

// How a search text is looked up. Blanks, '+', ',' and '_' separate words.
// A text starting with a five-digit ZIP code is that code. A last word that
// names a US state (its code or its name, "Phoenix AZ", "Springfield
// Illinois") looks in that state; another two-letter last word is a
// country's code ("Paris FR"). A single word of four letters and digits
// starting with a letter may be an airport.
Search_plan plan_search(std::string_view text);

// The matches that fit the plan (its country and state), in the API's order,
// at most kMostListed.
std::vector<GeoResult> search_matches(const std::vector<GeoResult>& results, const Search_plan& plan);

// The list answer: "RESULTS=list", then per place its city (for the list:
// the name, with its region abroad, and its county where two listed places
// would read alike), city (as the address takes it), state (US places),
// country, ZIP ("00000": the place goes by its city and state) and station
// ("99999" in the US; abroad the word its address names it by).
std::string search_list(const std::vector<GeoResult>& places);

// The header of one place: City, State (US), Country, Lat, Lon, TZName, WMO
// (where the place goes by its name rather than its city and state) and
// RADREGION, which ends the header.
std::string place_header(const GeoResult& place);

// The header of an airport found by its id: its site's name, country and
// position, WMO with the id (the program then asks for the airport's feed).
std::string airport_header(const Place& airport);

}  // namespace nimbrel_live
