#include "live/live_weather.h"

#include <cmath>
#include <future>
#include <malloc.h>
#include <map>
#include <mutex>

#include "live/advisories.h"
#include "live/almanac_keeper.h"
#include "live/book.h"
#include "live/dates.h"
#include "live/feed_sections.h"
#include "live/feed_text.h"
#include "live/forecast.h"
#include "live/gateway_settings.h"
#include "live/pages.h"
#include "live/pictures.h"
#include "live/place.h"
#include "live/query_text.h"
#include "live/radar_site.h"
#include "live/report.h"
#include "live/search.h"
#include "live/source.h"
#include "live/station_block.h"
#include "live/station_reports.h"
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
constexpr const char* kPictures = "image/gif, image/png, image/jpeg";
// Answers larger than this are given back to the system once read.
constexpr std::size_t kLargeAnswer = 256 * 1024;
// Pictures up to this size are kept for their age; larger ones (a country's
// radar loop) are asked for each time they are shown.
constexpr std::size_t kLargestKeptPicture = 2 * 1024 * 1024;
// The most ids of one request for the favourites' airports (the program
// holds eight favourites).
constexpr std::size_t kMostIdsAsked = 20;

Answer unavailable() {
    return nimbrel_service::text_answer("Live weather sources unavailable; try again later\n", 503);
}

Answer unknown_place() { return nimbrel_service::html_answer(unknown_place_page(), 404); }

// No answer: the connection is reset, so the program counts no answer and
// keeps what it had.
Answer cut_short() {
    Answer a = nimbrel_service::text_answer("", 200);
    a.cut_short = true;
    return a;
}

// A search that cannot be made now: the words the program shows its "Server
// Error" pop-up for (and goes home).
Answer search_unavailable() {
    return nimbrel_service::html_answer(
        "<html>\n<head><title>The page cannot be displayed</title></head>\n<body>\n"
        "<p>The page cannot be displayed: the place search of the live weather sources does not answer. "
        "Please try again later.</p>\n</body>\n</html>\n",
        503);
}

Answer redirect(const std::string& to) {
    Answer a = nimbrel_service::html_answer("<html><body><p>Moved to <a href=\"" +
                                                nimbrel_service::html_escape(to) + "\">" +
                                                nimbrel_service::html_escape(to) + "</a>.</p></body></html>\n",
                                            302);
    a.location = to;
    return a;
}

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

// "https://host:port" and "/path?query" of a web address.
std::pair<std::string, std::string> origin_and_path(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t slash = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    if (slash == std::string::npos) return {url, "/"};
    return {url.substr(0, slash), url.substr(slash)};
}

const char* picture_type(const std::string& bytes) {
    if (bytes.rfind("GIF8", 0) == 0) return "image/gif";
    if (bytes.rfind("\x89PNG", 0) == 0) return "image/png";
    if (bytes.rfind("\xFF\xD8\xFF", 0) == 0) return "image/jpeg";
    return nullptr;
}

// The place of a forecast page's path: "US/<ST>/<City>.html",
// "<ST>/<City>.html" or "global/stations/<station>.html".
std::optional<FeedPlace> forecast_page_place(std::string_view path) {
    if (nimbrel_service::starts_with(path, "US/")) path.remove_prefix(3);
    auto place = nimbrel_service::read_feed_place(path);
    if (!place || place->form == FeedPlace::Form::Zip) return std::nullopt;
    return place;
}

}  // namespace

std::string unknown_place_page() {
    return "<html>\n<head><title>Live weather</title></head>\n<body>\n"
           "<p>Sorry, city not found. No weather source knows this place: check the ZIP code, "
           "the city and state, or the airport code.</p>\n</body>\n</html>\n";
}

struct LiveWeather::Impl {
    Impl(GatewaySettings s, Upstream& upstream, std::function<std::time_t()> c, Upstream& bulk_upstream)
        : settings(std::move(s)),
          clock(std::move(c)),
          bulk(bulk_upstream),
          geocoding(settings.geocoding_base, kJson, upstream),
          reports(settings.reports_base, kJson, upstream),
          forecast(settings.forecast_base, kJson, upstream),
          points(settings.points_base, kGeoJson, upstream),
          alerts(settings.alerts_base, kGeoJson, upstream),
          archive(settings.archive_base, kJson, bulk_upstream),
          recent(settings.forecast_base, kJson, upstream),
          report_book({settings.reports_fresh, settings.reports_usable}),
          forecast_book({settings.forecast_fresh, settings.forecast_usable}),
          alerts_book({settings.alerts_fresh, settings.alerts_usable}),
          picture_book({settings.pictures_fresh, settings.pictures_usable}, 8),
          stations({settings.reports_fresh, settings.reports_usable}, settings.favourites_gather),
          almanac(archive, recent, settings.cache_folder) {}

    std::time_t now() const { return clock ? clock() : std::time(nullptr); }

    std::optional<std::vector<GeoResult>> geocoding_results(const std::string& name, const std::string& country,
                                                            int count, std::time_t at);
    std::optional<std::optional<Place>> look_up(const FeedPlace& address, std::time_t at);
    std::optional<std::optional<Place>> ask_airport(const std::string& id, std::time_t at);
    std::optional<std::vector<Report>> box_reports(const Place& place, std::time_t at);
    std::optional<Forecast> place_forecast(const Place& place, std::time_t at, bool may_ask);
    std::optional<RadarSite> radar_site(const Place& place, std::time_t at);
    std::string radar_site_id(std::string_view site);

    Answer feed_answer(const FeedPlace& address, const QueryParams& params);
    Answer favourite_airport(const std::string& id, const FeedRequest& request);
    Answer advisory_answer(const FeedPlace& address);
    Answer search_answer(const std::string& query);
    Answer name_search(const Search_plan& plan, std::time_t at, bool then_airport);
    Answer picture_answer(const Picture& picture);
    Answer forecast_page(const FeedPlace& address);
    Source& picture_source(const std::string& origin);
    std::string own_address();

    GatewaySettings settings;
    std::function<std::time_t()> clock;
    Upstream& bulk;
    Source geocoding, reports, forecast, points, alerts, archive, recent;
    Book<std::optional<Place>> place_book{kForTheRun, 256};
    Book<std::optional<RadarSite>> radar_book{kForTheRun};
    Book<std::vector<GeoResult>> search_book{kForTheRun, 128};
    Book<std::vector<Report>> report_book;
    Book<Forecast> forecast_book;
    Book<std::vector<Alert>> alerts_book;
    Book<std::string> picture_book;
    Station_reports stations;
    Almanac_keeper almanac;

    mutable std::mutex mutex;  // the members below
    std::map<std::string, std::unique_ptr<Source>> picture_sources;
    std::map<std::string, std::string> radar_sites;  // three-letter id -> the site's own
    std::string own_base = "http://127.0.0.1";
};

std::string LiveWeather::Impl::own_address() {
    std::lock_guard<std::mutex> lock(mutex);
    return own_base;
}

std::optional<std::vector<GeoResult>> LiveWeather::Impl::geocoding_results(const std::string& name,
                                                                            const std::string& country, int count,
                                                                            std::time_t at) {
    std::string path = "/v1/search?name=" + query_value(utf8_from_request(name)) +
                       "&count=" + std::to_string(count) + "&language=en&format=json";
    if (!country.empty()) path += "&countryCode=" + query_value(country);
    const Fetched fetched = geocoding.get(path, at);
    if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
    auto results = fetched.status == 200 ? read_geocoding(fetched.body) : std::nullopt;
    if (!results) geocoding.unreadable(at);
    return results;
}

std::optional<std::optional<Place>> LiveWeather::Impl::ask_airport(const std::string& id, std::time_t at) {
    const Fetched fetched = reports.get("/api/data/metar?ids=" + query_value(id) + "&format=json", at);
    if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
    const auto found = fetched.status / 100 == 2 ? read_reports(fetched.body) : std::nullopt;
    if (!found) {
        reports.unreadable(at);
        return std::nullopt;
    }
    stations.keep(*found, at);
    return airport_place(*found, id);
}

// Found, known to be unknown (an empty inner value), or nothing when the
// source could not be asked.
std::optional<std::optional<Place>> LiveWeather::Impl::look_up(const FeedPlace& address, std::time_t at) {
    const PlaceQuery q = place_query(address);
    if (q.source == PlaceQuery::Source::None) return std::optional<Place>();
    return place_book.get(place_key(address), at, [&]() -> std::optional<std::optional<Place>> {
        if (q.source == PlaceQuery::Source::Airport) return ask_airport(q.name, at);
        auto results = geocoding_results(q.name, q.country, q.count, at);
        if (!results) return std::nullopt;
        return choose_place(*results, address);
    });
}

std::optional<std::vector<Report>> LiveWeather::Impl::box_reports(const Place& place, std::time_t at) {
    const std::string box = report_box(place, settings.radius_miles);
    return report_book.get(box, at, [&]() -> std::optional<std::vector<Report>> {
        stations.box_started();
        const Fetched fetched = reports.get("/api/data/metar?bbox=" + box + "&format=json", at);
        std::optional<std::vector<Report>> found;
        if (fetched.outcome == Fetched::Outcome::Answer) {
            found = fetched.status / 100 == 2 ? read_reports(fetched.body) : std::nullopt;
            give_back_memory(fetched);
            if (!found) reports.unreadable(at);
            else stations.keep(*found, at);
        }
        stations.box_ended();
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
        if (!read->nexrad.empty() && !read->id.empty()) {
            std::lock_guard<std::mutex> lock(mutex);
            radar_sites[read->nexrad] = read->id;
        }
        return read;
    });
    return site ? *site : std::nullopt;
}

std::string LiveWeather::Impl::radar_site_id(std::string_view site) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto known = radar_sites.find(std::string(site));
        if (known != radar_sites.end()) return known->second;
    }
    return nimbrel_live::radar_site_id(site);
}

Answer LiveWeather::Impl::favourite_airport(const std::string& id, const FeedRequest& request) {
    const std::time_t at = now();
    const auto report = stations.get(id, at, [&](const std::vector<std::string>& ids)
                                                 -> std::optional<std::vector<Report>> {
        std::string list;
        for (std::size_t i = 0; i < ids.size() && i < kMostIdsAsked; ++i) list += (i ? "," : "") + ids[i];
        const Fetched fetched = reports.get("/api/data/metar?ids=" + query_value(list) + "&format=json", at);
        if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
        auto found = fetched.status / 100 == 2 ? read_reports(fetched.body) : std::nullopt;
        give_back_memory(fetched);
        if (!found) reports.unreadable(at);
        return found;
    });
    if (!report) return unavailable();
    if (!*report) return nimbrel_service::text_answer("station not found\n", 404);
    nimbrel_service::FeedParts parts;
    nimbrel_service::FeedParts::Block block;
    block.airport = true;
    block.id = (*report)->id;
    block.lines = station_block(**report, std::nullopt);
    parts.blocks.push_back(std::move(block));
    FeedRequest named = request;
    named.airports = true;
    named.station = id;
    return nimbrel_service::text_answer(nimbrel_service::build_station_answer(parts, named));
}

Answer LiveWeather::Impl::feed_answer(const FeedPlace& address, const QueryParams& params) {
    const bool international = address.form == FeedPlace::Form::International;
    FeedRequest request = nimbrel_service::feed_request(params);
    const bool station = nimbrel_service::asks_for_station(params, international);
    if (station && !request.pws_station.empty()) return personal_station_answer(request);
    if (station && !request.station.empty()) {
        const std::string id = station_id(request.station, 5);
        if (id.empty()) return nimbrel_service::text_answer("station not found\n", 404);
        return favourite_airport(id, request);
    }

    const std::time_t at = now();
    const auto place = look_up(address, at);
    if (!place) return unavailable();
    if (!*place) return unknown_place();

    SourceAnswers answers;
    answers.place = **place;
    answers.now = at;
    answers.radius_miles = settings.radius_miles;
    const bool want_forecast = !station && (request.forecast || request.almanac);
    auto forecast_read = std::async(std::launch::async, [&] {
        return place_forecast(answers.place, at, want_forecast);
    });
    auto reports_read = std::async(std::launch::async, [&] { return box_reports(answers.place, at); });
    if (!station && answers.place.in_us()) answers.radar = radar_site(answers.place, at);
    answers.forecast = forecast_read.get();
    std::optional<std::vector<Report>> found = reports_read.get();
    if (!found) return unavailable();
    answers.reports = std::move(*found);

    nimbrel_service::FeedParts parts = feed_parts(answers);
    if (!request.forecast) parts.forecast.clear();
    if (station) {
        // An international airport favourite names no station: its answer is
        // the place's own (nearest) airport, the one the favourite was made of.
        if (parts.blocks.size() > 1) parts.blocks.resize(1);
        const std::string text = nimbrel_service::build_station_answer(parts, request);
        if (text.empty()) return nimbrel_service::text_answer("station not found\n", 404);
        return nimbrel_service::text_answer(text);
    }
    if (request.almanac) {
        const double offset = answers.forecast && answers.forecast->utc_offset_hours
                                  ? *answers.forecast->utc_offset_hours
                                  : std::round(answers.place.lon / 15.0);
        for (std::string& line : almanac.lines(answers.place, local_date(at, offset), at, settings.almanac_wait))
            parts.conditions.push_back(std::move(line));
    }
    return nimbrel_service::text_answer(nimbrel_service::build_feed(parts, request));
}

Answer LiveWeather::Impl::advisory_answer(const FeedPlace& address) {
    const std::time_t at = now();
    const auto place = look_up(address, at);
    if (!place) return cut_short();
    if (!*place) return unknown_place();
    // The National Weather Service's advisories cover the United States.
    if (!(*place)->in_us()) return nimbrel_service::text_answer(no_advisories_text());
    const std::string point = coordinates(**place, 4);
    const auto found = alerts_book.get(point, at, [&]() -> std::optional<std::vector<Alert>> {
        const Fetched fetched = alerts.get("/alerts/active?point=" + point, at);
        if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
        if (fetched.status == 404) return std::vector<Alert>();
        auto read = fetched.status == 200 ? read_alerts(fetched.body) : std::nullopt;
        give_back_memory(fetched);
        if (!read) alerts.unreadable(at);
        return read;
    });
    if (!found) return cut_short();
    return nimbrel_service::text_answer(advisory_text(*found, at));
}

Answer LiveWeather::Impl::name_search(const Search_plan& plan, std::time_t at, bool then_airport) {
    const int count = plan.state.empty() ? static_cast<int>(kMostListed) : 50;
    const auto results = search_book.get("name:" + plan.country + ":" + nimbrel_service::to_lower(plan.name), at,
                                         [&] { return geocoding_results(plan.name, plan.country, count, at); });
    if (!results) return search_unavailable();
    const std::vector<GeoResult> matches = search_matches(*results, plan);
    if (matches.empty() && then_airport) {
        FeedPlace airport;
        airport.form = FeedPlace::Form::International;
        airport.station = plan.airport;
        const auto place = look_up(airport, at);
        if (!place) return search_unavailable();
        if (*place) return nimbrel_service::text_answer(airport_header(**place));
    }
    if (matches.empty()) return nimbrel_service::html_answer(unknown_place_page());
    if (matches.size() == 1) return nimbrel_service::text_answer(place_header(matches.front()));
    return nimbrel_service::text_answer(search_list(matches));
}

Answer LiveWeather::Impl::search_answer(const std::string& query) {
    const std::time_t at = now();
    const Search_plan plan = plan_search(utf8_from_request(query));
    switch (plan.kind) {
    case Search_plan::Kind::Nothing: return nimbrel_service::html_answer(unknown_place_page());
    case Search_plan::Kind::Zip: {
        const auto results = search_book.get("zip:" + plan.name, at, [&] {
            return geocoding_results(plan.name, plan.country, static_cast<int>(kMostListed), at);
        });
        if (!results) return search_unavailable();
        const std::vector<GeoResult> matches = search_matches(*results, plan);
        if (matches.empty()) return nimbrel_service::html_answer(unknown_place_page());
        return nimbrel_service::text_answer(place_header(matches.front()));
    }
    case Search_plan::Kind::Airport_then_name: {
        FeedPlace airport;
        airport.form = FeedPlace::Form::International;
        airport.station = plan.airport;
        const auto place = look_up(airport, at);
        if (place && *place) return nimbrel_service::text_answer(airport_header(**place));
        return name_search(plan, at, false);
    }
    case Search_plan::Kind::Name_then_airport: return name_search(plan, at, true);
    case Search_plan::Kind::Name: return name_search(plan, at, false);
    }
    return nimbrel_service::html_answer(unknown_place_page());
}

Source& LiveWeather::Impl::picture_source(const std::string& origin) {
    std::lock_guard<std::mutex> lock(mutex);
    auto& source = picture_sources[origin];
    if (!source) source = std::make_unique<Source>(origin, kPictures, bulk);
    return *source;
}

Answer LiveWeather::Impl::picture_answer(const Picture& picture) {
    if (picture.url.empty()) return nimbrel_service::gif_answer(not_available_picture(picture.label));
    const std::time_t at = now();
    const auto [origin, path] = origin_and_path(picture.url);
    Source& source = picture_source(origin);
    bool missing = false;
    const auto bytes = picture_book.get(picture.url, at, [&]() -> std::optional<std::string> {
        Fetched fetched = source.get(path, at);
        if (fetched.outcome != Fetched::Outcome::Answer) return std::nullopt;
        if (fetched.status == 404) {
            missing = true;
            return std::nullopt;
        }
        if (fetched.status != 200 || !picture_type(fetched.body)) {
            source.unreadable(at);
            return std::nullopt;
        }
        return std::move(fetched.body);
    });
    if (missing) return nimbrel_service::gif_answer(not_available_picture(picture.label));
    if (!bytes) return unavailable();
    if (bytes->size() > kLargestKeptPicture) {
        picture_book.forget(picture.url);
        malloc_trim(0);
    }
    Answer answer = nimbrel_service::gif_answer(*bytes);
    answer.content_type = picture_type(*bytes);
    return answer;
}

Answer LiveWeather::Impl::forecast_page(const FeedPlace& address) {
    const auto place = look_up(address, now());
    if (!place) return unavailable();
    if (*place && (*place)->in_us()) return redirect(us_forecast_page((*place)->lat, (*place)->lon));
    return redirect(own_address() + "/Nimbrel/about.html");
}

LiveWeather::LiveWeather(GatewaySettings settings, Upstream& upstream, std::function<std::time_t()> clock,
                         Upstream* bulk)
    : impl_(std::make_unique<Impl>(std::move(settings), upstream, std::move(clock), bulk ? *bulk : upstream)) {}

LiveWeather::~LiveWeather() = default;

void LiveWeather::set_own_address(std::string base) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->own_base = std::move(base);
}

Answer LiveWeather::answer(std::string_view path, const QueryParams& params) {
    using nimbrel_service::has_param;
    using nimbrel_service::param;
    Impl& impl = *impl_;
    if (nimbrel_service::starts_with(path, nimbrel_service::kLocationPrefix)) {
        const auto address = nimbrel_service::read_feed_place(path.substr(nimbrel_service::kLocationPrefix.size()));
        if (has_param(params, "PROMO")) return nimbrel_service::html_answer(*own_page("Nimbrel/sources.html"));
        if (!address) return unknown_place();
        if (has_param(params, "Warning")) return impl.advisory_answer(*address);
        return impl.feed_answer(*address, params);
    }
    if (path == "cgi-bin/findweather/getForecast") return impl.search_answer(param(params, "query"));
    if (path == "autoasp/tessaly/brandprefs.php")
        return nimbrel_service::text_answer(brand_file(impl.own_address(), gateway_version()));
    if (path == "autoasp/downloads/upgrade.html")
        return nimbrel_service::text_answer(version_file(impl.own_address(), gateway_version()));
    const auto site_id = [&impl](std::string_view site) { return impl.radar_site_id(site); };
    if (auto picture = picture_for(path, params, impl.settings.pictures_base, site_id))
        return impl.picture_answer(*picture);
    if (auto page = own_page(path)) return nimbrel_service::html_answer(*page);
    if (auto target = link_target(path, params)) {
        const bool web = nimbrel_service::starts_with(*target, "https://");
        return redirect(web ? *target : impl.own_address() + "/" + *target);
    }
    if (auto place = forecast_page_place(path)) return impl.forecast_page(*place);
    return nimbrel_service::text_answer("Not Found\n", 404);
}

RequestCounts LiveWeather::requests() const {
    RequestCounts counts;
    counts.geocoding = impl_->geocoding.requests();
    counts.reports = impl_->reports.requests();
    counts.forecast = impl_->forecast.requests();
    counts.points = impl_->points.requests();
    counts.alerts = impl_->alerts.requests();
    counts.almanac = impl_->archive.requests() + impl_->recent.requests();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (const auto& [origin, source] : impl_->picture_sources) counts.pictures += source->requests();
    return counts;
}

}  // namespace nimbrel_live
