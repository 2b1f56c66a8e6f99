// A report as one station block of the home feed: the lines the program's
// feed reader takes for an airport station, every reading in the feed's
// units, "N/A" where the report gives none.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "live/report.h"

namespace nimbrel_live {

// The sixteen compass point names of the feed ("North", "NNE", ... "NNW") for
// a direction the wind blows from, in degrees (any value; 360 is North);
// "Calm" when the wind speed is 0, "Variable" for a variable direction,
// "N/A" when the report gives no direction.
std::string wind_direction_name(const Report& report);

// Hours from UTC as the feed writes them: "-7", "1", "5.75".
std::string utc_offset_text(double hours);

// The block's lines, without line ends: Station, TZOFFSET (when the place's
// offset is known), Time (when the report has one), City (the site's name,
// when it has one), Lat, Lon, TempF, DewpointF, Humidity (from the
// temperature and the dew point), WindDir, WindMPH, WindGustMPH, PressureIn,
// PrecipRate.
std::vector<std::string> station_block(const Report& report, std::optional<double> utc_offset_hours);

}  // namespace nimbrel_live
