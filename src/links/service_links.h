#pragma once
// The web pages the program's link buttons and menu commands open: the
// brand's and the weather service's home pages, and the service's pages about
// advisories, maps, radar, the live station, the forecast and the night sky.
//
// Every input comes from outside (the brand file, the configuration, the
// feed), so each address is handed out only when it is a plain http or https
// address with a host; anything else gives "", which opens nothing and dims
// the button. Values put into a path or a query (station ids, places, time-zone
// names) are percent-encoded, so none can add a path, a query or a fragment.
// Addresses have no fixed length limit.
#include <string>

enum class Service_link {
    Tessaly,         // the brand's home page: Brand_web_server + "/"
    Corvane_home,    // the weather service's home page: Feed_server itself
    Severe,          // base + "severe.asp"
    Warning_map,     // by the US advisories view's map choice (0 to 4)
    Maps,            // the US temperature map
    Radar,           // base + "radar/map.asp"
    Radar_faq,       // base + "radar/help.asp"
    Station,         // the live station's history page
    Forecast,        // the home location's forecast page
    Star,            // the night sky at the live station
    Sponsor,         // the live station's own page, as the feed gives it
    Faq,             // the brand's help page (url_faq)
    Buy,             // the brand's buy button (buy_button_url)
};

// What the addresses are built from, taken at the moment of the click.
struct Link_inputs {
    // The brand record.
    std::string url_base;  // the service's page address, ending in "/"
    int include_us = 1;    // 0: the service's page paths have no "US/" part
    std::string url_faq;
    std::string buy_button_url;
    // Configuration: base addresses without a trailing "/".
    std::string feed_server;
    std::string brand_web_server;
    // The home location on display (feed bytes, Windows-1252).
    std::string city;  // blanks become "_"
    std::string state;
    std::string international;
    std::string tz_name;
    // The live station and today's local date.
    std::string station_id;
    float station_lat = 0.0f, station_lon = 0.0f;
    std::string station_url;
    int year = 0, month = 0, day = 0;
    // The US advisories view's map choice.
    int map_choice = 0;
};

// The address `link` opens, or "" when there is none to open.
std::string Service_link_address(Service_link link, const Link_inputs& in);
