#include "display/station_links.h"

#include <cmath>
#include <cstdio>

#include "base/config.h"
#include "base/fixed_format.h"
#include "calc/units.h"

namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

// RFC 3986 section 2.1: every byte outside the unreserved set as "%XX".
std::string Percent_encoded(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string Station_history_address(std::string_view base, std::string_view id, int year,
                                    int month, int day) {
    const std::string code = Percent_encoded(id);
    std::string address(base);
    if (id.size() == 4) {
        char date[48];
        const int n = std::snprintf(date, sizeof date, "/%d/%d/%d/", year, month, day);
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
