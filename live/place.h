// The place a feed address names, and how it is looked up: ZIP codes, cities
// and places abroad in the Open-Meteo geocoding API
// (GET /v1/search?name=..&count=..&countryCode=..: an object whose "results"
// array holds each match's "name", "latitude", "longitude", "country_code",
// "admin1" (first-level area, e.g. "Arizona"), "timezone" and "postcodes";
// no "results" when nothing matched), airports by their id in the reports
// API.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/report.h"
#include "service/shared/feed_address.h"

namespace nimbrel_live {

struct Place {
    std::string city;      // fit for the feed
    std::string state;     // US state code; empty abroad
    std::string country;   // two-letter code, "US" in the United States
    double lat = 0, lon = 0;
    std::string timezone;  // time zone name, empty when unknown
    std::string station;   // the international station the address named, for the header
    bool in_us() const { return country == "US"; }
};

// How a place is looked up.
struct PlaceQuery {
    enum class Source { Geocoding, Airport, None };
    Source source = Source::None;  // None: no source can name this place
    std::string name;              // geocoding: the text searched for; airport: its id
    std::string country;           // geocoding: the country filter, empty for none
    int count = 10;                // geocoding: the most results asked for
};

// The lookup for an address's place: a ZIP code and a city with a US state
// code in the geocoding API within the US; a city with another two-letter
// code as a place in that country; an international station of four
// capitals and digits beginning with a capital ("EGLL") as an airport; any
// other international station as a place name (underscores for blanks), in
// the country its "-CC" ending names ("Alderwick_Cross-GB") or else in the
// whole world. Station numbers of digits alone have no public source.
PlaceQuery place_query(const nimbrel_service::FeedPlace& address);

// An international station's place name and the country code its "-CC"
// ending names (two letters, upper case); the whole name and no country when
// it has no such ending.
std::pair<std::string, std::string> name_and_country(std::string_view station);

// The word an international address names a place by, so that the program
// can ask for it again: the place's name in the feed's single-byte text with
// '_' for blanks, then "-" and its country code; at most 19 bytes (the
// program's field), the name cut to fit. Only letters, digits, '_', '-', '.'
// and '\'' stay: nothing that could end the address's path.
std::string place_word(std::string_view name, std::string_view country_code);

// One geocoding match.
struct GeoResult {
    std::string name, country_code, admin1, admin2, timezone;
    double lat = 0, lon = 0;
    std::vector<std::string> postcodes;
};

// The place of a match: its name and time zone fit for the feed, its
// country, its US state's code.
Place place_of(const GeoResult& match);

// The matches of a geocoding answer (none when it has no "results"); nothing
// when the text is no JSON object. Matches without a name or coordinates are
// left out.
std::optional<std::vector<GeoResult>> read_geocoding(std::string_view json);

// The match that is the address's place: for a ZIP code the first US match
// that lists it, else the first US match; for a city and US state the first
// match in that state, named as asked when one is; for a city abroad the
// first match in that country; for a place name the first match. Nothing
// when no match fits.
std::optional<Place> choose_place(const std::vector<GeoResult>& results,
                                  const nimbrel_service::FeedPlace& address);

// The place of an airport from the reports asked for by its id: the report
// of that station with coordinates (its site's name, position and country);
// nothing when there is none.
std::optional<Place> airport_place(const std::vector<Report>& reports, const std::string& station);

}  // namespace nimbrel_live
