#include "live/live_weather.h"

#include <future>
#include <malloc.h>

#include "live/book.h"
#include "live/feed_sections.h"
#include "live/feed_text.h"
#include "live/forecast.h"
#include "live/place.h"
#include "live/query_text.h"
#include "live/radar_site.h"
#include "live/report.h"
#include "live/source.h"
#include "service/shared/feed_address.h"
#include "service/shared/text_utils.h"

namespace nimbrel_live {

namespace {

using nimbrel_service::Answer;
using nimbrel_service::FeedPlace;
using nimbrel_service::FeedRequest;
using nimbrel_service::QueryParams;

constexpr const char* kJson = "application/json";
constexpr const char* kGeoJson = "application/geo+json";
// Answers larger than this are given back to the system once read.
constexpr std::size_t kLargeAnswer = 256 * 1024;

Answer unavailable() {
    return nimbrel_service::text_answer("Live weather sources unavailable; try again later\n", 503);
}

Answer unknown_place() { return nimbrel_service::html_answer(unknown_place_page(), 404); }

std::string coordinates(const Place& p, int decimals) {
    return feed_number(p.lat, decimals) + "," + feed_number(p.lon, decimals);
}

std::string place_key(const FeedPlace& a) {
    switch (a.form) {
    case FeedPlace::Form::Zip: return "zip:" + a.zip;
    case FeedPlace::Form::CityState:
        return "city:" + nimbrel_service::to_lower(a.state) + "/" + nimbrel_service::to_lower(a.city);
    case FeedPlace::Form::International: return "station:" + a.station;
    }
    return {};
}

// A personal station has no public source: its block names it and gives
// every reading as not available, so the program shows "---" for it.
Answer personal_station_answer(const FeedRequest& request) {
    nimbrel_service::FeedParts parts;
    nimbrel_service::FeedParts::Block block;
    block.id = feed_word(request.pws_station, 20);
    block.lines = {"StationID:" + block.id, "TempF:N/A",  "DewpointF:N/A",   "Humidity:N/A",
                   "WindDir:N/A",           "WindMPH:N/A", "WindGustMPH:N/A", "PressureIn:N/A",
                   "PrecipRate:N/A"};
    parts.blocks.push_back(std::move(block));
    FeedRequest named = request;
    named.pws_station = parts.blocks.front().id;
    const std::string text = nimbrel_service::build_station_answer(parts, named);
    if (text.empty()) return nimbrel_service::text_answer("station not found\n", 404);
    return nimbrel_service::text_answer(text);
}

void give_back_memory(const Fetched& fetched) {
    if (fetched.body.size() > kLargeAnswer) malloc_trim(0);
}

}  // namespace

std::string unknown_place_page() {
    return "<html>\n<head><title>Live weather</title></head>\n<body>\n"
           "<p>Sorry, city not found. No weather source knows this place: check the ZIP code, "
           "the city and state, or the airport code.</p>\n</body>\n</html>\n";
}

struct LiveWeather::Impl {
    Impl(GatewaySettings s, Upstream& upstream, std::function<std::time_t()> c)
        : settings(std::move(s)),
          clock(std::move(c)),
          geocoding(settings.geocoding_base, kJson, upstream),
          reports(settings.reports_base, kJson, upstream),
          forecast(settings.forecast_base, kJson, upstream),
          points(settings.points_base, kGeoJson, upstream),
          report_book({settings.reports_fresh, settings.reports_usable}),
          forecast_book({settings.forecast_fresh, settings.forecast_usable}) {}

    std::time_t now() const { return clock ? clock() : std::time(nullptr); }

    std::optional<std::optional<Place>> look_up(const FeedPlace& address, std::time_t at);
    std::optional<std::optional<Place>> ask_geocoding(const FeedPlace& address, const PlaceQuery& q,
                                                      std::time_t at);
    std::optional<std::optional<Place>> ask_airport(const PlaceQuery& q, std::time_t at);
    std::optional<std::vector<Report>> box_reports(const Place& place, std::time_t at);
    std::optional<Forecast> place_forecast(const Place& place, std::time_t at, bool may_ask);
    std::optional<RadarSite> radar_site(const Place& place, std::time_t at);
    Answer feed_answer(const FeedPlace& address, const QueryParams& params);

    GatewaySettings settings;
    std::function<std::time_t()> clock;
    Source geocoding, reports, forecast, points;
    Book<std::optional<Place>> place_book{kForTheRun, 256};
    Book<std::optional<RadarSite>> radar_book{kForTheRun};
    Book<std::vector<Report>> report_book;
    Book<Forecast> forecast_book;
};

std::optional<std::optional<Place>> LiveWeather::Impl::ask_geocoding(const FeedPlace& address,
                                                                      const PlaceQuery& q, std::time_t at) {
    std::string path = "/v1/search?name=" + query_value(q.name) + "&count=" + std::to_string(q.count) +
                       "&language=en&format=json";
    if (!q.country.empty()) path += "&countryCode=" + query_value(q.country);
    const Fetched fetched = geocoding.get(path, at);
    if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
    const auto results = fetched.status == 200 ? read_geocoding(fetched.body) : std::nullopt;
    if (!results) {
        geocoding.unreadable(at);
        return std::nullopt;
    }
    return choose_place(*results, address);
}

std::optional<std::optional<Place>> LiveWeather::Impl::ask_airport(const PlaceQuery& q, std::time_t at) {
    const Fetched fetched = reports.get("/api/data/metar?ids=" + query_value(q.name) + "&format=json", at);
    if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
    const auto found = fetched.status / 100 == 2 ? read_reports(fetched.body) : std::nullopt;
    if (!found) {
        reports.unreadable(at);
        return std::nullopt;
    }
    return airport_place(*found, q.name);
}

// Found, known to be unknown (an empty inner value), or nothing when the
// source could not be asked.
std::optional<std::optional<Place>> LiveWeather::Impl::look_up(const FeedPlace& address, std::time_t at) {
    const PlaceQuery q = place_query(address);
    if (q.source == PlaceQuery::Source::None) return std::optional<Place>();
    return place_book.get(place_key(address), at, [&] {
        return q.source == PlaceQuery::Source::Airport ? ask_airport(q, at) : ask_geocoding(address, q, at);
    });
}

std::optional<std::vector<Report>> LiveWeather::Impl::box_reports(const Place& place, std::time_t at) {
    const std::string box = report_box(place, settings.radius_miles);
    return report_book.get(box, at, [&]() -> std::optional<std::vector<Report>> {
        const Fetched fetched = reports.get("/api/data/metar?bbox=" + box + "&format=json", at);
        if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
        auto found = fetched.status / 100 == 2 ? read_reports(fetched.body) : std::nullopt;
        give_back_memory(fetched);
        if (!found) reports.unreadable(at);
        return found;
    });
}

std::optional<Forecast> LiveWeather::Impl::place_forecast(const Place& place, std::time_t at, bool may_ask) {
    const std::string key = coordinates(place, 2);
    if (!may_ask) return forecast_book.kept(key, at);
    return forecast_book.get(key, at, [&]() -> std::optional<Forecast> {
        const std::string path = "/v1/forecast?latitude=" + feed_number(place.lat, 2) +
                                 "&longitude=" + feed_number(place.lon, 2) +
                                 "&daily=weather_code,temperature_2m_max,temperature_2m_min"
                                 "&timezone=auto&forecast_days=5";
        const Fetched fetched = forecast.get(path, at);
        if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
        auto read = fetched.status == 200 ? read_forecast(fetched.body) : std::nullopt;
        if (!read) forecast.unreadable(at);
        return read;
    });
}

// The radar site of a US place; a 404 (outside the service's area) is kept as
// none for the run.
std::optional<RadarSite> LiveWeather::Impl::radar_site(const Place& place, std::time_t at) {
    auto site = radar_book.get(coordinates(place, 4), at, [&]() -> std::optional<std::optional<RadarSite>> {
        const Fetched fetched = points.get("/points/" + coordinates(place, 4), at);
        if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
        if (fetched.status == 404) return std::optional<RadarSite>();
        auto read = fetched.status == 200 ? read_points(fetched.body) : std::nullopt;
        if (!read) {
            points.unreadable(at);
            return std::nullopt;
        }
        return read;
    });
    return site ? *site : std::nullopt;
}

Answer LiveWeather::Impl::feed_answer(const FeedPlace& address, const QueryParams& params) {
    const bool international = address.form == FeedPlace::Form::International;
    const FeedRequest request = nimbrel_service::feed_request(params);
    const bool station = nimbrel_service::asks_for_station(params, international);
    if (station && !request.pws_station.empty()) return personal_station_answer(request);

    const std::time_t at = now();
    const auto place = look_up(address, at);
    if (!place) return unavailable();
    if (!*place) return unknown_place();

    SourceAnswers answers;
    answers.place = **place;
    answers.now = at;
    answers.radius_miles = settings.radius_miles;
    const bool want_forecast = !station && request.forecast;
    auto forecast_read = std::async(std::launch::async, [&] {
        return place_forecast(answers.place, at, want_forecast);
    });
    auto reports_read = std::async(std::launch::async, [&] { return box_reports(answers.place, at); });
    if (!station && answers.place.in_us()) answers.radar = radar_site(answers.place, at);
    answers.forecast = forecast_read.get();
    std::optional<std::vector<Report>> found = reports_read.get();
    if (!found) return unavailable();
    answers.reports = std::move(*found);

    const nimbrel_service::FeedParts parts = feed_parts(answers);
    if (!station) return nimbrel_service::text_answer(nimbrel_service::build_feed(parts, request));
    const std::string text = nimbrel_service::build_station_answer(parts, request);
    if (text.empty()) return nimbrel_service::text_answer("station not found\n", 404);
    return nimbrel_service::text_answer(text);
}

LiveWeather::LiveWeather(GatewaySettings settings, Upstream& upstream, std::function<std::time_t()> clock)
    : impl_(std::make_unique<Impl>(std::move(settings), upstream, std::move(clock))) {}

LiveWeather::~LiveWeather() = default;

Answer LiveWeather::answer(std::string_view path, const QueryParams& params) {
    using nimbrel_service::has_param;
    if (!nimbrel_service::starts_with(path, nimbrel_service::kLocationPrefix))
        return nimbrel_service::text_answer("Not Found\n", 404);
    const auto address = nimbrel_service::read_feed_place(path.substr(nimbrel_service::kLocationPrefix.size()));
    if (!address) return unknown_place();
    // Advisories and the brand's pages have no live source yet.
    if (has_param(params, "Warning") || has_param(params, "PROMO"))
        return nimbrel_service::text_answer("Not Found\n", 404);
    return impl_->feed_answer(*address, params);
}

RequestCounts LiveWeather::requests() const {
    return {impl_->geocoding.requests(), impl_->reports.requests(), impl_->forecast.requests(),
            impl_->points.requests()};
}

}  // namespace nimbrel_live
