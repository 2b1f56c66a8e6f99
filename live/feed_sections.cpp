#include "live/feed_sections.h"

#include <algorithm>
#include <cmath>

#include "live/condition.h"
#include "live/station_block.h"
#include "live/sun_up.h"
#include "live/us_states.h"
#include "live/units.h"

namespace nimbrel_live {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEarthRadiusMiles = 3958.8;
constexpr double kMilesPerDegreeLatitude = kEarthRadiusMiles * kPi / 180.0;

double radians(double degrees) { return degrees * kPi / 180.0; }

std::optional<double> utc_offset(const SourceAnswers& a) {
    return a.forecast ? a.forecast->utc_offset_hours : std::nullopt;
}

std::string radar_region(const SourceAnswers& a) {
    if (!a.place.in_us()) return "N/A";
    std::string region = a.radar ? us_radar_region(a.radar->state) : "";
    if (region.empty()) region = us_radar_region(a.place.state);
    return region.empty() ? "N/A" : region;
}

std::string current_icon(const std::vector<Report>& nearest_first, const SourceAnswers& a) {
    for (const Report& r : nearest_first) {
        if (r.weather.empty() && r.clouds.empty()) continue;
        const std::time_t when = r.obs_time ? static_cast<std::time_t>(*r.obs_time) : a.now;
        return condition_icon(r.weather, r.clouds, sun_is_up(when, a.place.lat, a.place.lon));
    }
    return "unknown";
}

}  // namespace

double distance_miles(double lat1, double lon1, double lat2, double lon2) {
    const double dlat = radians(lat2 - lat1);
    const double dlon = radians(lon2 - lon1);
    const double h = std::sin(dlat / 2) * std::sin(dlat / 2) +
                     std::cos(radians(lat1)) * std::cos(radians(lat2)) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * kEarthRadiusMiles * std::asin(std::min(1.0, std::sqrt(h)));
}

std::string report_box(const Place& place, double radius_miles) {
    const double dlat = radius_miles / kMilesPerDegreeLatitude;
    const double cos_lat = std::max(0.01, std::cos(radians(place.lat)));
    const double dlon = std::min(180.0, dlat / cos_lat);
    const auto down = [](double v, double low) { return std::max(low, std::floor(v * 100) / 100); };
    const auto up = [](double v, double high) { return std::min(high, std::ceil(v * 100) / 100); };
    return feed_number(down(place.lat - dlat, -90), 2) + "," + feed_number(down(place.lon - dlon, -180), 2) +
           "," + feed_number(up(place.lat + dlat, 90), 2) + "," + feed_number(up(place.lon + dlon, 180), 2);
}

std::vector<Report> nearby_reports(const std::vector<Report>& reports, const Place& place,
                                   double radius_miles) {
    std::vector<std::pair<double, const Report*>> near;
    for (const Report& r : reports) {
        if (!r.lat || !r.lon) continue;
        const double miles = distance_miles(place.lat, place.lon, *r.lat, *r.lon);
        if (miles <= radius_miles) near.emplace_back(miles, &r);
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Report> out;
    for (std::size_t i = 0; i < near.size() && i < kMostStations; ++i) out.push_back(*near[i].second);
    return out;
}

std::vector<std::string> header_lines(const SourceAnswers& a) {
    const Place& p = a.place;
    std::vector<std::string> lines{"City:" + (p.city.empty() ? std::string("N/A") : p.city)};
    if (p.in_us() && !p.state.empty()) lines.push_back("State:" + p.state);
    lines.push_back("Country:" + (p.country.empty() ? std::string("N/A") : p.country));
    lines.push_back("Lat:" + feed_number(p.lat, 4));
    lines.push_back("Lon:" + feed_number(p.lon, 4));
    std::string timezone = p.timezone;
    if (timezone.empty() && a.forecast) timezone = a.forecast->timezone;
    if (!timezone.empty()) lines.push_back("TZName:" + timezone);
    if (auto offset = utc_offset(a)) lines.push_back("TZOFFSET:" + utc_offset_text(*offset));
    if (!p.station.empty()) lines.push_back("WMO:" + p.station);
    if (p.in_us() && a.radar && !a.radar->nexrad.empty()) lines.push_back("NEXRAD:" + a.radar->nexrad);
    lines.push_back("RADREGION:" + radar_region(a));
    return lines;
}

nimbrel_service::FeedParts feed_parts(const SourceAnswers& a) {
    nimbrel_service::FeedParts parts;
    parts.header = header_lines(a);
    const std::vector<Report> near = nearby_reports(a.reports, a.place, a.radius_miles);
    parts.conditions.push_back("Icon:" + current_icon(near, a));
    for (const Report& r : near) {
        nimbrel_service::FeedParts::Block block;
        block.airport = true;
        block.id = r.id;
        block.lines = station_block(r, utc_offset(a));
        parts.blocks.push_back(std::move(block));
    }
    if (a.forecast) parts.forecast = forecast_lines(*a.forecast);
    return parts;
}

}  // namespace nimbrel_live
