// The gateway's answers: the program's home-feed addresses (ZIP code, city
// and state, international station, and a favourite's STATION= and
// PWSSTATION= forms) answered in the feed format from the public sources,
// through the books that keep their answers. Never invents a reading: when
// the reports cannot be had and nothing young enough is kept, the answer is
// a 503, which the program takes as no answer and keeps its last data.
#pragma once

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
    double radius_miles = 40;
    std::time_t reports_fresh = 10 * 60, reports_usable = 60 * 60;
    std::time_t forecast_fresh = 60 * 60, forecast_usable = 3 * 60 * 60;
};

// Requests sent to each source so far.
struct RequestCounts {
    int geocoding = 0, reports = 0, forecast = 0, points = 0;
    int total() const { return geocoding + reports + forecast + points; }
};

class LiveWeather {
public:
    // `clock` gives "now" (Unix seconds); the system clock when empty.
    LiveWeather(GatewaySettings settings, Upstream& upstream, std::function<std::time_t()> clock = {});
    ~LiveWeather();

    // The answer to a GET of `path` (decoded, without the leading '/').
    nimbrel_service::Answer answer(std::string_view path, const nimbrel_service::QueryParams& params);

    RequestCounts requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The page of an address whose place no source knows; its words are the ones
// the program looks for ("city not found").
std::string unknown_place_page();

}  // namespace nimbrel_live
