// The home feed's sections from what the sources gave for one place: the
// header, the current condition, one station block per report within the
// radius (nearest first) and the forecast, as the shared feed builder takes
// them.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "live/forecast.h"
#include "live/place.h"
#include "live/radar_site.h"
#include "live/report.h"
#include "service/shared/feed_builder.h"

namespace nimbrel_live {

// The program holds at most this many station rows.
constexpr std::size_t kMostStations = 200;

struct SourceAnswers {
    Place place;
    std::optional<RadarSite> radar;   // US places whose radar site is known
    std::vector<Report> reports;      // the box's reports, in any order
    std::optional<Forecast> forecast;
    std::time_t now = 0;
    double radius_miles = 40;
};

// Great-circle distance in statute miles (haversine, mean Earth radius
// 3958.8 miles).
double distance_miles(double lat1, double lon1, double lat2, double lon2);

// The box that holds the circle of `radius_miles` around the place, as the
// reports API takes it: "minLat,minLon,maxLat,maxLon", two decimals, widened
// outward.
std::string report_box(const Place& place, double radius_miles);

// The reports within the radius that have coordinates, nearest first, at
// most kMostStations.
std::vector<Report> nearby_reports(const std::vector<Report>& reports, const Place& place,
                                   double radius_miles);

// City, State (US), Country, Lat, Lon, TZName and TZOFFSET (when known), WMO
// (a place named by its international station), NEXRAD (a known US radar
// site) and RADREGION ("N/A" abroad or when unknown), which ends the header.
std::vector<std::string> header_lines(const SourceAnswers& answers);

// The sections; the conditions hold the current condition picture of the
// nearest report that tells of weather or clouds ("unknown" when none does).
nimbrel_service::FeedParts feed_parts(const SourceAnswers& answers);

}  // namespace nimbrel_live
