// One airport's weather report (METAR) as the Aviation Weather Center's data
// API gives it in JSON (GET /api/data/metar?bbox=...&format=json): an array
// of reports, each an object with the station's id, name and position, the
// observation time (Unix seconds), temperature and dew point (degrees C),
// wind direction (degrees, or "VRB"), speed and gust (knots), altimeter
// (hPa), precipitation of the last hour (inches), the present weather groups
// ("wxString", e.g. "-RA BR") and the cloud layers ({"cover": "BKN", ...}).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/units.h"

namespace nimbrel_live {

struct Report {
    std::string id;    // station id, letters and digits only
    std::string name;     // the site's name before its first comma, fit for the feed
    std::string country;  // the two-letter code the site's name ends with, or empty
    Reading lat, lon;
    std::optional<long long> obs_time;  // Unix seconds
    Reading temp_c, dewpoint_c;
    Reading wind_dir_deg;  // none when variable or not reported
    bool wind_variable = false;
    Reading wind_kt, gust_kt, altimeter_hpa, precip_in;
    std::string weather;              // present weather groups, as sent
    std::vector<std::string> clouds;  // cover of each layer ("FEW", "OVC", "CLR", ...)
};

// The reports of an answer. An empty body counts as no reports (the API
// answers "no content" when a box holds none). Nothing when the text is not
// a JSON array. Entries that are not objects, or have no station id, are
// left out; of several reports of one station only the newest is kept.
std::optional<std::vector<Report>> read_reports(std::string_view json);

}  // namespace nimbrel_live
