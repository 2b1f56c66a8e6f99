#include "feed/location.h"

#include <cstdio>

#include "base/config.h"
#include "base/text_values.h"
#include "base/url_value.h"
#include "feed/records.h"

Home_record Home;

Location_fields Take_location_settings(const Location_fields& typed) {
    Home.Local_city = Trim(typed.city);
    Home.Local_city.replace(' ', '_');
    Home.Local_state = Trim(typed.state);
    Home.Local_zip = Trim(typed.zip);
    Home.Local_international = Trim(typed.international);
    Lock_lon_lat = typed.lock;
    Home.Local_lon = typed.lon;
    Home.Local_lat = typed.lat;
    if (Home.Local_lon == 0.0f && Home.Local_lat == 0.0f) {
        // No coordinates typed: the ones on display fill them in.
        Home.Local_lat = Lat;
        Home.Local_lon = Lon;
    }
    Show_local_location();

    Location_fields shown = typed;
    shown.lon = Home.Local_lon;
    shown.lat = Home.Local_lat;
    return shown;
}

void Show_local_location() {
    City = Home.Local_city;
    State = Home.Local_state;
    Zip = Home.Local_zip;
    International = Home.Local_international;
    Lat = Home.Local_lat;
    Lon = Home.Local_lon;
    Get_metar_string();
}

void Get_metar_string() {
    const std::string client = Url_value(Config.Sponsor_code.view());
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
    Home.Metar_str = Feed_address(path);
}

std::string Search_address() {
    return Feed_address("cgi-bin/findweather/getForecast?brand=tessaly&query=" +
                        Url_search_value(Home.Search_location.view()));
}
