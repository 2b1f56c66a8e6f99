// The gateway's answers to every address the program asks for, from the
// public sources, through the books that keep their answers:
//   - the home feed (ZIP code, city and state, international station);
//   - a favourite's station (STATION=, PWSSTATION=, an international METAR=1);
//   - the advisories (Warning=1);
//   - Find Weather (cgi-bin/findweather/getForecast?query=...);
//   - the map, radar and advisory map pictures;
//   - the brand file, the version file, the brand views' pages, and the web
//     pages the program's links and help open.
// Never invents a reading: when the reports cannot be had and nothing young
// enough is kept, a feed answers 503, which the program takes as no answer
// and keeps its last data; advisories that cannot be had are cut short, so
// the program keeps the advisories it shows.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "live/upstream.h"
#include "service/shared/answer.h"
#include "service/shared/query_params.h"

namespace nimbrel_live {

struct GatewaySettings {
    std::string geocoding_base = "https://geocoding-api.open-meteo.com";
    std::string forecast_base = "https://api.open-meteo.com";
    std::string reports_base = "https://aviationweather.gov";
    std::string points_base = "https://api.weather.gov";
    std::string alerts_base = "https://api.weather.gov";
    std::string archive_base = "https://archive-api.open-meteo.com";
    // Every picture asked at this base instead of its own service's; empty
    // for the services themselves.
    std::string pictures_base;
    // The folder the almanac is kept in; empty to keep nothing on disk.
    std::string cache_folder;
    double radius_miles = 40;
    std::time_t reports_fresh = 10 * 60, reports_usable = 60 * 60;
    std::time_t forecast_fresh = 60 * 60, forecast_usable = 3 * 60 * 60;
    // Advisories: asked again at every refresh of the program (several
    // addresses asking at once share one request), shown from what is kept
    // for an hour while the source fails.
    std::time_t alerts_fresh = 2 * 60, alerts_usable = 60 * 60;
    std::time_t pictures_fresh = 5 * 60, pictures_usable = 30 * 60;
    // How long the first favourite waits for the others' airport ids.
    std::chrono::milliseconds favourites_gather{300};
    // How long a feed waits for an almanac not yet known.
    std::chrono::milliseconds almanac_wait{2500};
};

// Requests sent to each source so far.
struct RequestCounts {
    int geocoding = 0, reports = 0, forecast = 0, points = 0;
    int alerts = 0, almanac = 0, pictures = 0;
    int total() const { return geocoding + reports + forecast + points + alerts + almanac + pictures; }
};

class LiveWeather {
public:
    // `clock` gives "now" (Unix seconds); the system clock when empty.
    // `bulk`: the way to the sources for long answers (the archive, the
    // pictures), with a longer time-out and a larger size limit; `upstream`
    // when null.
    LiveWeather(GatewaySettings settings, Upstream& upstream, std::function<std::time_t()> clock = {},
                Upstream* bulk = nullptr);
    ~LiveWeather();

    // The answer to a GET of `path` (decoded, without the leading '/').
    nimbrel_service::Answer answer(std::string_view path, const nimbrel_service::QueryParams& params);

    // The gateway's own address ("http://127.0.0.1:PORT"), which the brand
    // file and the version file name; set once it listens.
    void set_own_address(std::string base);

    RequestCounts requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The page of an address whose place no source knows; its words are the ones
// the program looks for ("city not found").
std::string unknown_place_page();

}  // namespace nimbrel_live
