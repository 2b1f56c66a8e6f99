/*
 * Joins record texts into the balloon's lines, formatting the wind speed as a value already in the
 * user's unit.
 */
#include "display/balloon_texts.h"

#include "base/missing.h"
#include "feed/parameters.h"

std::string Balloon_location_line() {
    return Shown_location.City.str() + ", " + Shown_location.State.str() + "..." + Conditions.Cconds.str();
}

std::string Balloon_wind_line(const StationData& r) {
    std::string line = "Winds from the " + r.wind_dir_name.str() + " @ ";
    // Returning here keeps the unit label off the dashes.
    if (Reading_missing(r.wind)) return line + "---";
    return line + Format_value(Param_wind_speed, r.wind) + Unit_label(Param_wind_speed);
}
