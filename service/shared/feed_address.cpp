#include "service/shared/feed_address.h"

#include "service/shared/text_utils.h"

namespace nimbrel_service {

namespace {

constexpr std::string_view kGlobalPrefix = "global/stations/";
constexpr std::string_view kPage = ".html";

bool is_one(const QueryParams& params, const std::string& key) {
    return param(params, key) == "1";
}

// "<name>.html" without its ending; nothing when the ending is missing or
// nothing stands before it.
std::optional<std::string> page_name(std::string_view text) {
    if (!ends_with(text, kPage) || text.size() == kPage.size()) return std::nullopt;
    return std::string(text.substr(0, text.size() - kPage.size()));
}

}  // namespace

bool is_zip(std::string_view text) {
    if (text.size() < 5) return false;
    for (std::size_t i = 0; i < 5; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return text.size() == 5 || (text.size() == 10 && text[5] == '-');
}

std::optional<FeedPlace> read_feed_place(std::string_view rest) {
    FeedPlace place;
    if (starts_with(rest, kGlobalPrefix)) {
        auto station = page_name(rest.substr(kGlobalPrefix.size()));
        if (!station) return std::nullopt;
        place.form = FeedPlace::Form::International;
        place.station = *station;
        return place;
    }
    const std::size_t slash = rest.find('/');
    if (slash != std::string_view::npos) {
        auto city = page_name(rest.substr(slash + 1));
        if (!city || slash == 0) return std::nullopt;
        place.form = FeedPlace::Form::CityState;
        place.state = std::string(rest.substr(0, slash));
        place.city = *city;
        return place;
    }
    if (!is_zip(rest)) return std::nullopt;
    place.form = FeedPlace::Form::Zip;
    place.zip = std::string(rest.substr(0, 5));
    return place;
}

FeedRequest feed_request(const QueryParams& params) {
    FeedRequest request;
    const bool any = has_param(params, "METAR") || has_param(params, "PWS") ||
                     has_param(params, "almanac") || has_param(params, "5DayFct");
    if (any) {
        request.airports = is_one(params, "METAR");
        request.personal = is_one(params, "PWS");
        request.almanac = is_one(params, "almanac");
        request.forecast = is_one(params, "5DayFct");
    }
    request.station = param(params, "STATION");
    request.pws_station = param(params, "PWSSTATION");
    return request;
}

bool asks_for_station(const QueryParams& params, bool international) {
    if (has_param(params, "STATION") || has_param(params, "PWSSTATION")) return true;
    return international && is_one(params, "METAR") && !has_param(params, "PWS") &&
           !has_param(params, "5DayFct") && !has_param(params, "almanac");
}

}  // namespace nimbrel_service
