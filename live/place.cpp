#include "live/place.h"

#include <algorithm>
#include <cctype>

#include "live/feed_text.h"
#include "live/json_read.h"
#include "live/query_text.h"
#include "live/us_states.h"
#include "service/shared/text_utils.h"

namespace nimbrel_live {

namespace {

using nimbrel_service::FeedPlace;

std::string blanks_for_underscores(std::string text) {
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool is_airport_id(std::string_view text) {
    if (text.size() != 4 || text[0] < 'A' || text[0] > 'Z') return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool only_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A two-letter code of letters alone, as a country's.
bool is_country_code(std::string_view text) {
    return text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
           std::isalpha(static_cast<unsigned char>(text[1]));
}

// The station word an international address gave, as the feed's header
// repeats it: single-byte letters kept, anything that could end a path
// left out.
std::string place_word_of_address(std::string_view station) {
    std::string word;
    for (char c : station) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '_' || c == '-' || c == '.' || c == '\'' || u >= 0xC0) word.push_back(c);
        if (word.size() == 19) break;
    }
    return word;
}

std::vector<std::string> postcodes_of(const Json& result) {
    std::vector<std::string> codes;
    const Json& list = member(result, "postcodes");
    if (!list.is_array()) return codes;
    for (const Json& code : list)
        if (auto text = text_of(code)) codes.push_back(*text);
    return codes;
}

std::optional<GeoResult> read_result(const Json& result) {
    GeoResult r;
    auto name = text_at(result, "name");
    auto lat = number_at(result, "latitude");
    auto lon = number_at(result, "longitude");
    if (!name || !lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180) return std::nullopt;
    r.name = *name;
    r.lat = *lat;
    r.lon = *lon;
    r.country_code = upper(text_at(result, "country_code").value_or(""));
    r.admin1 = text_at(result, "admin1").value_or("");
    r.admin2 = text_at(result, "admin2").value_or("");
    r.timezone = text_at(result, "timezone").value_or("");
    r.postcodes = postcodes_of(result);
    return r;
}

}  // namespace

Place place_of(const GeoResult& r) {
    Place p;
    p.city = feed_text(r.name, 60);
    p.country = station_id(r.country_code, 2);
    if (p.in_us()) p.state = us_state_code(r.admin1);
    p.lat = r.lat;
    p.lon = r.lon;
    p.timezone = feed_text(r.timezone, 40);
    return p;
}

namespace {

bool lists(const std::vector<std::string>& codes, const std::string& code) {
    for (const std::string& c : codes)
        if (c == code) return true;
    return false;
}

const GeoResult* zip_match(const std::vector<GeoResult>& results, const std::string& zip) {
    const GeoResult* first_us = nullptr;
    for (const GeoResult& r : results) {
        if (r.country_code != "US") continue;
        if (lists(r.postcodes, zip)) return &r;
        if (!first_us) first_us = &r;
    }
    return first_us;
}

const GeoResult* city_match(const std::vector<GeoResult>& results, const FeedPlace& address) {
    const std::string state_name = us_state_name(address.state);
    const std::string country = state_name.empty() ? upper(address.state) : "US";
    const std::string city = nimbrel_service::to_lower(blanks_for_underscores(utf8_from_request(address.city)));
    const GeoResult* first = nullptr;
    for (const GeoResult& r : results) {
        if (r.country_code != country || (!state_name.empty() && r.admin1 != state_name)) continue;
        if (nimbrel_service::to_lower(r.name) == city) return &r;
        if (!first) first = &r;
    }
    return first;
}

}  // namespace

PlaceQuery place_query(const FeedPlace& address) {
    PlaceQuery q;
    switch (address.form) {
    case FeedPlace::Form::Zip:
        return {PlaceQuery::Source::Geocoding, address.zip, "US", 10};
    case FeedPlace::Form::CityState: {
        const bool us = !us_state_name(address.state).empty();
        if (!us && !is_country_code(address.state)) return q;
        return {PlaceQuery::Source::Geocoding, blanks_for_underscores(address.city),
                us ? "US" : upper(address.state), 50};
    }
    case FeedPlace::Form::International: {
        if (is_airport_id(address.station)) return {PlaceQuery::Source::Airport, address.station, "", 1};
        if (only_digits(address.station)) return q;
        auto [name, country] = name_and_country(address.station);
        return {PlaceQuery::Source::Geocoding, blanks_for_underscores(name), country, 10};
    }
    }
    return q;
}

std::pair<std::string, std::string> name_and_country(std::string_view station) {
    const std::size_t dash = station.rfind('-');
    if (dash != std::string_view::npos && dash > 0 && dash + 3 == station.size() &&
        is_country_code(station.substr(dash + 1)))
        return {std::string(station.substr(0, dash)), upper(std::string(station.substr(dash + 1)))};
    return {std::string(station), std::string()};
}

std::string place_word(std::string_view name, std::string_view country_code) {
    constexpr std::size_t kField = 19;
    const std::string ending = is_country_code(country_code) ? "-" + upper(std::string(country_code)) : "";
    std::string word;
    for (char c : feed_text(name, 80)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ') word.push_back('_');
        else if (std::isalnum(u) || c == '-' || c == '.' || c == '\'' || (u >= 0xC0 && u != 0xD7 && u != 0xF7))
            word.push_back(c);
    }
    word.resize(std::min(word.size(), kField - ending.size()));
    while (!word.empty() && (word.back() == '_' || word.back() == '-' || word.back() == '.')) word.pop_back();
    return word.empty() ? std::string() : word + ending;
}

std::optional<std::vector<GeoResult>> read_geocoding(std::string_view json) {
    const Json document = parse_json(json);
    if (!document.is_object()) return std::nullopt;
    std::vector<GeoResult> results;
    const Json& list = member(document, "results");
    if (!list.is_array()) return results;
    for (const Json& entry : list)
        if (auto r = read_result(entry)) results.push_back(std::move(*r));
    return results;
}

std::optional<Place> choose_place(const std::vector<GeoResult>& results, const FeedPlace& address) {
    const GeoResult* match = nullptr;
    switch (address.form) {
    case FeedPlace::Form::Zip: match = zip_match(results, address.zip); break;
    case FeedPlace::Form::CityState: match = city_match(results, address); break;
    case FeedPlace::Form::International: {
        const std::string country = name_and_country(address.station).second;
        for (const GeoResult& r : results)
            if (country.empty() || r.country_code == country) {
                match = &r;
                break;
            }
        break;
    }
    }
    if (!match) return std::nullopt;
    Place place = place_of(*match);
    if (address.form == FeedPlace::Form::International) place.station = place_word_of_address(address.station);
    return place;
}

std::optional<Place> airport_place(const std::vector<Report>& reports, const std::string& station) {
    for (const Report& r : reports) {
        if (r.id != station || !r.lat || !r.lon) continue;
        Place p;
        p.city = r.name.empty() ? r.id : r.name;
        p.country = r.country;
        p.lat = *r.lat;
        p.lon = *r.lon;
        p.station = feed_word(station);
        return p;
    }
    return std::nullopt;
}

}  // namespace nimbrel_live
