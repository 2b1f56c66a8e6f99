// The sample files the service answers from, read once at start-up from the
// samples folder (see samples/README.md for its layout).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "service/time_shift.h"

namespace nimbrel_service {

struct Place {
    std::string key;      // file name of its feed, without ".txt"
    std::string zip;      // empty abroad
    std::string city;     // from the feed's "City:" line, with blanks
    std::string state;    // from "State:", empty abroad
    std::string country;  // from "Country:" ("US", "UK")
    std::string wmo;      // from "WMO:", empty for US places
    std::vector<std::string> airports;  // identifiers of its "Station:" blocks
    int utc_offset_hours = 0;  // standard time
    Summer_time summer_time = Summer_time::None;
    int advisory_level = 0;  // 0 to 4
    std::string feed;        // the whole sample feed, observation times as captured
};

// A search answer that is not one place: a list, a region page, an error page.
struct SearchAnswer {
    std::string query;  // as normalize_query gives it
    int status = 200;
    std::string file;   // name in search/
    std::string body;
};

class SampleLibrary {
public:
    // Reads everything below `folder`. Gives false with a message in `error`
    // when a file is missing or malformed; the library is then unusable.
    bool load(const std::string& folder, std::string& error);

    const std::vector<Place>& places() const { return places_; }
    const Place* place_by_key(std::string_view key) const;
    const Place* place_by_zip(std::string_view zip) const;
    // City with blanks or underscores, any case; state any case.
    const Place* place_by_city_and_state(std::string_view city, std::string_view state) const;
    const Place* place_by_wmo(std::string_view wmo) const;

    // The advisory feed of a level 0 to 4 (levels outside are clamped).
    const std::string& advisory(int level) const;
    // The answer for a normalised query, or null.
    const SearchAnswer* search_answer(std::string_view normalized_query) const;
    // A file of search/ by name ("city_not_found.html", "server_error.html").
    const std::string& search_page(const std::string& name) const;
    // Brand preferences for a sponsor code; the default file for codes without one.
    const std::string& brand(std::string_view sponsor_code) const;
    const std::string& upgrade() const { return upgrade_; }
    // A file of pages/ by name ("banner.html", "page.html", ...).
    const std::string& page(const std::string& name) const;

private:
    std::vector<Place> places_;
    std::vector<std::string> advisories_;
    std::vector<SearchAnswer> search_answers_;
    std::map<std::string, std::string> search_pages_;
    std::map<std::string, std::string> brands_;
    std::map<std::string, std::string> pages_;
    std::string upgrade_;
};

}  // namespace nimbrel_service
