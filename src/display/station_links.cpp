/*
 * Builds the web addresses for a station's history and its street map.
 */
#include "display/station_links.h"

#include <cmath>
#include <cstdio>

#include "base/config.h"
#include "base/fixed_format.h"
#include "base/url_value.h"
#include "calc/units.h"

std::string Station_history_address(std::string_view base, std::string_view id, int year,
                                    int month, int day) {
    const std::string code = Url_value(id);
    std::string address(base);
    // Measured on the raw identifier, because in `code` one escaped byte takes three characters.
    if (id.size() == 4) {
        char date[48];
        const int n = std::snprintf(date, sizeof date, "/%d/%d/%d/", year, month, day);
        // snprintf returns the length it needed, so 48 or more means the date was cut short; the
        // caller then gets an empty address instead of a wrong one.
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof date) return std::string();
        address += "history/airport/" + code + date + "DailyHistory.html?FULLALMANAC=" + code;
    } else {
        address += "weatherstation/WXDailyHistory.asp?ID=" + code;
    }
    return address;
}

std::string Street_map_address(const std::string& server, float lat, float lon) {
    if (Reading_missing(lat) || Reading_missing(lon)) return std::string();
    return Server_address(server, "maps/map.adp?latlongtype=decimal&latitude=" +
                                      Fixed_text(lat, 4) + "&longitude=" + Fixed_text(lon, 4));
}
