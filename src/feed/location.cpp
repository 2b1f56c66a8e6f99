#include "feed/location.h"

#include <cstdio>

#include "app/app_state.h"
#include "app/config.h"
#include "feed/address_value.h"
#include "feed/records.h"

Text<80> Local_city;
Text<20> Local_state;
Text<20> Local_zip;
Text<20> Local_international;
float Local_lon = 0.0f, Local_lat = 0.0f;
Text<80> Search_location;
Text<1024> Metar_str;

namespace {

bool Is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Feed_address(const std::string& path) {
    return Server_address(Feed_server, Request_safe(path));
}

}  // namespace

std::string Trim_blanks(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && Is_blank(text[b])) ++b;
    while (e > b && Is_blank(text[e - 1])) --e;
    return std::string(text.substr(b, e - b));
}

std::string Request_safe(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c <= 0x20 || c >= 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

Location_fields Take_location_settings(const Location_fields& typed) {
    Local_city = Trim_blanks(typed.city);
    Local_city.replace(' ', '_');
    Local_state = Trim_blanks(typed.state);
    Local_zip = Trim_blanks(typed.zip);
    Local_international = Trim_blanks(typed.international);
    Lock_lon_lat = typed.lock;
    Local_lon = typed.lon;
    Local_lat = typed.lat;
    if (Local_lon == 0.0f && Local_lat == 0.0f) {
        // No coordinates typed: the ones on display fill them in.
        Local_lat = Lat;
        Local_lon = Lon;
    }
    Show_local_location();

    Location_fields shown = typed;
    shown.lon = Local_lon;
    shown.lat = Local_lat;
    return shown;
}

void Show_local_location() {
    City = Local_city;
    State = Local_state;
    Zip = Local_zip;
    International = Local_international;
    Lat = Local_lat;
    Lon = Local_lon;
    Get_metar_string();
}

void Get_metar_string() {
    const std::string client = Url_value(Sponsor_code.view());
    std::string path;
    if (!Zip.empty()) {
        path = "auto/tessaly/" + Url_value(Zip.view()) +
               "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + client;
    } else if (!City.empty() && !State.empty()) {
        City.replace(' ', '_');
        path = "auto/tessaly/" + Url_value(State.view()) + "/" + Url_value(City.view()) +
               ".html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + client;
    } else if (!International.empty()) {
        path = "auto/tessaly/global/stations/" + Url_value(International.view()) +
               ".html?METAR=1&PWS=1&5DayFct=1&client=" + client;
    } else if (!City.empty() && !Country.empty()) {
        path = "cgi-bin/findweather/getForecast?brand=tessaly&query=" + Url_value(City.view()) +
               "," + Url_value(Country.view());
        New_location_flag = 1;
    } else {
        return;
    }
    Metar_str = Feed_address(path);
}

std::string Search_address() {
    return Feed_address("cgi-bin/findweather/getForecast?brand=tessaly&query=" +
                        Url_search_value(Search_location.view()));
}
