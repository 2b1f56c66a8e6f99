/*
 * Keeps the home settings and builds the feed address for the location on display. Typed settings
 * go into Home, are copied to Shown_location, and the address is then built from Shown_location
 * alone. A change to Home therefore has no effect on the address until Show_local_location runs.
 */
#include "feed/location.h"

#include <cstdio>

#include "base/config.h"
#include "base/text_values.h"
#include "base/url_value.h"
#include "feed/records.h"

Home_record Home;

Location_fields Take_location_settings(const Location_fields& typed) {
    // Trimming comes before the replacement, or blanks at the ends would turn into underscores: "
    // New York " becomes "New_York".
    Home.Local_city = Trim(typed.city);
    Home.Local_city.replace(' ', '_');
    Home.Local_state = Trim(typed.state);
    Home.Local_zip = Trim(typed.zip);
    Home.Local_international = Trim(typed.international);
    // While this is set, the header parser leaves the coordinates alone.
    Shown_location.Lock_lon_lat = typed.lock;
    Home.Local_lon = typed.lon;
    Home.Local_lat = typed.lat;
    // Both must be zero to count as not typed: latitude 0 with longitude 10 is kept. This has to
    // happen before Show_local_location, which overwrites the displayed coordinates with these.
    if (Home.Local_lon == 0.0f && Home.Local_lat == 0.0f) {
        // No coordinates typed: the ones on display fill them in.
        Home.Local_lat = Shown_location.Lat;
        Home.Local_lon = Shown_location.Lon;
    }
    Show_local_location();

    Location_fields shown = typed;
    shown.lon = Home.Local_lon;
    shown.lat = Home.Local_lat;
    return shown;
}

// Country is not copied, so it keeps its earlier value. The address comes last because it is built
// from the fields set here.
void Show_local_location() {
    Shown_location.City = Home.Local_city;
    Shown_location.State = Home.Local_state;
    Shown_location.Zip = Home.Local_zip;
    Shown_location.International = Home.Local_international;
    Shown_location.Lat = Home.Local_lat;
    Shown_location.Lon = Home.Local_lon;
    Get_metar_string();
}

void Get_metar_string() {
    const std::string client = Url_value(Config.Sponsor_code.view());
    std::string path;
    // The ZIP code outranks the other fields, so a caller that wants another rule to apply must
    // clear it first.
    if (!Shown_location.Zip.empty()) {
        path = "auto/tessaly/" + Url_value(Shown_location.Zip.view()) +
               "?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + client;
    } else if (!Shown_location.City.empty() && !Shown_location.State.empty()) {
        // The header parser stores city names with blanks, while the path is built with
        // underscores. This changes the displayed record itself, not a copy.
        Shown_location.City.replace(' ', '_');
        path = "auto/tessaly/" + Url_value(Shown_location.State.view()) + "/" + Url_value(Shown_location.City.view()) +
               ".html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=" + client;
    } else if (!Shown_location.International.empty()) {
        path = "auto/tessaly/global/stations/" + Url_value(Shown_location.International.view()) +
               ".html?METAR=1&PWS=1&5DayFct=1&client=" + client;
    } else if (!Shown_location.City.empty() && !Shown_location.Country.empty()) {
        path = "cgi-bin/findweather/getForecast?brand=tessaly&query=" + Url_value(Shown_location.City.view()) +
               "," + Url_value(Shown_location.Country.view());
        // Set only for this search address; the other branches leave the flag as it was.
        Flags.New_location_flag = 1;
    } else {
        return;
    }
    Home.Metar_str = Feed_address(path);
}

std::string Search_address() {
    return Feed_address("cgi-bin/findweather/getForecast?brand=tessaly&query=" +
                        Url_search_value(Home.Search_location.view()));
}
