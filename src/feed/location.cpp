#include "feed/location.h"

#include <cstdio>

#include "base/config.h"
#include "base/text_values.h"
#include "base/url_value.h"
#include "feed/records.h"

Home_record Home;

Location_fields Take_location_settings(const Location_fields& typed) {
    Local_city = Trim(typed.city);
    Local_city.replace(' ', '_');
    Local_state = Trim(typed.state);
    Local_zip = Trim(typed.zip);
    Local_international = Trim(typed.international);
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
