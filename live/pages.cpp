#include "live/pages.h"

#include <charconv>
#include <cmath>

#include "live/units.h"
#include "service/shared/text_utils.h"

namespace nimbrel_live {

namespace {

using nimbrel_service::ends_with;
using nimbrel_service::param;
using nimbrel_service::starts_with;

struct Source_link {
    const char* name;
    const char* address;
    const char* gives;
};

constexpr Source_link kSources[] = {
    {"Open-Meteo", "https://open-meteo.com/",
     "places (geocoding), the five-day forecast and the almanac (historical archive, ERA5)"},
    {"NOAA Aviation Weather Center", "https://aviationweather.gov/", "the airport reports (METAR) near you"},
    {"National Weather Service", "https://www.weather.gov/",
     "advisories, radar sites and pictures, national forecast maps"},
    {"NOAA Storm Prediction Center", "https://www.spc.noaa.gov/", "severe weather outlooks and storm reports"},
    {"NOAA Weather Prediction Center", "https://www.wpc.ncep.noaa.gov/", "fronts"},
    {"NOAA National Hurricane Center", "https://www.nhc.noaa.gov/", "the tropical outlook"},
    {"NOAA NESDIS (GOES-East)", "https://www.star.nesdis.noaa.gov/GOES/", "satellite pictures"},
};

struct Fixed_link {
    const char* path;
    const char* target;
};

// The service pages the program's buttons open, and the source pages that
// stand for them.
constexpr Fixed_link kFixedLinks[] = {
    {"severe.asp", "https://www.weather.gov/alerts"},
    {"severetoday.asp", "https://www.spc.noaa.gov/products/outlook/day1otlk.html"},
    {"severetomorrow.asp", "https://www.spc.noaa.gov/products/outlook/day2otlk.html"},
    {"stormreport.asp", "https://www.spc.noaa.gov/climo/reports/today.html"},
    {"tropical/", "https://www.nhc.noaa.gov/"},
    {"radar/map.asp", "https://radar.weather.gov/"},
    {"radar/help.asp", "Nimbrel/radar_help.html"},
    {"autoasp/tessaly/NimbrelFAQ.asp", "Nimbrel/help.html"},
    {"about/faq/international_cities.asp", "Nimbrel/help.html"},
    {"inwestpa.html", "Nimbrel/about.html"},
    {"weatherstation/WXDailyHistory.asp", "Nimbrel/personal_stations.html"},
    {"sky/ShowSky.asp", "Nimbrel/sky.html"},
};

std::string page(const std::string& title, const std::string& body, const char* style = "font-size:9pt") {
    return "<html>\n<head><title>" + title + "</title></head>\n<body>\n<div style=\"" + style + "\">\n" + body +
           "</div>\n</body>\n</html>\n";
}

std::string header_page(const std::string& body) {
    return "<html>\n<body>\n<p style=\"font-size:9px\">&nbsp;</p>\n" + body + "</body>\n</html>\n";
}

// The three main sources by their short names, with links.
std::string short_links(const char* between) {
    return std::string("<a href=\"https://open-meteo.com/\">Open-Meteo</a>") + between +
           "<a href=\"https://aviationweather.gov/\">NOAA</a>" + between +
           "<a href=\"https://www.weather.gov/\">NWS</a>";
}

std::string link(const Source_link& s) { return std::string("<a href=\"") + s.address + "\">" + s.name + "</a>"; }

std::string source_list() {
    std::string out = "<ul>\n";
    for (const Source_link& s : kSources) out += "<li>" + link(s) + ": " + s.gives + "</li>\n";
    return out + "</ul>\n";
}

std::optional<double> coordinate(const std::string& text, double limit) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        std::fabs(value) > limit)
        return std::nullopt;
    return value;
}

bool is_station_id(std::string_view text) {
    if (text.size() < 3 || text.size() > 5) return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

}  // namespace

std::string brand_file(const std::string& base, const std::string& version) {
    // The version names the address too: a brand file kept from a run whose
    // gateway listened elsewhere is then applied anew, not taken as applied.
    std::string port = base.substr(base.rfind(':') + 1);
    return "# Brand preferences of Nimbrel's live weather: Nimbrel's own title and the\n"
           "# desktop's colours; no sponsor.\n"
           "File.version=live-" + version + "-" + port + "\n"
           "File.application.title=Nimbrel\n"
           "Global.url.base=" + base + "/\n"
           "Global.url.FAQ=" + base + "/Nimbrel/help.html\n"
           "Global.include.topleftlogo=" + base + "/Nimbrel/TessalyWeather.html\n"
           "Global.url.topleftlogo=" + base + "/\n"
           "Global.include.toprightpane=" + base + "/Nimbrel/sources.html\n"
           "Global.advertisement.buybuttonurl=" + base + "/Nimbrel/about.html\n"
           "Global.advertisement.buybuttontext=";
}

std::string version_file(const std::string& base, const std::string& version) {
    return "Nimbrel," + version + "," + base + "/Nimbrel/about.html\n";
}

std::optional<std::string> own_page(std::string_view path) {
    // The brand views are a few lines high: their pages start, as the
    // views expect, with a small spacer paragraph the views scroll past.
    if (path == "Nimbrel/banner.html")
        return header_page("<p align=\"center\"><b>Live weather</b> &nbsp;|&nbsp; " + short_links(" &middot; ") +
                           "</p>\n");
    if (path == "Nimbrel/TessalyWeather.html")
        return header_page("<p align=\"center\"><font size=\"+2\"><b>Nimbrel</b></font><br>live weather</p>\n");
    if (path == "Nimbrel/sources.html")
        return header_page("<p style=\"margin-left:12px; font-size:8pt\"><b>Data</b><br>" + short_links(", ") +
                           "</p>\n");
    if (path.empty())
        return page("Weather sources",
                    "<h2>Where Nimbrel's live weather comes from</h2>\n"
                    "<p>Nimbrel asks these public services, which need no key, and shows what they give:</p>\n" +
                        source_list() +
                        "<p>A value a source does not give shows as \"---\": nothing is guessed.</p>\n");
    if (path == "Nimbrel/" || path == "Nimbrel/about.html")
        return page("Nimbrel",
                    "<h2>Nimbrel</h2>\n"
                    "<p>A desktop weather program: the conditions at the airports around you, the forecast, "
                    "advisories, radar and maps, from public weather services.</p>\n"
                    "<p><a href=\"/Nimbrel/help.html\">Help</a> &middot; <a href=\"/\">Where the weather "
                    "comes from</a></p>\n");
    if (path == "Nimbrel/help.html")
        return page("Nimbrel help",
                    "<h2>Nimbrel with live weather</h2>\n"
                    "<p>Your place is looked up by its ZIP code, its city and state, or abroad its city and "
                    "country code or an airport's four-letter code. Find Weather searches places by name.</p>\n"
                    "<h3>Where the weather comes from</h3>\n" +
                        source_list() +
                        "<h3>Not available with live weather</h3>\n<ul>\n"
                        "<li>Personal weather stations: no public service gives their readings.</li>\n"
                        "<li>Advisories outside the United States.</li>\n"
                        "<li>Maps no public service draws (jet stream, visibility, air quality, flu) and maps "
                        "outside the 48 states.</li>\n</ul>\n"
                        "<p>The almanac's normals are the means of 1991-2020 and its records those of the "
                        "historical archive since 1940, for the archive's grid cell of your place rather than a "
                        "station.</p>\n");
    if (path == "Nimbrel/radar_help.html")
        return page("Radar pictures",
                    "<h2>Radar pictures</h2>\n"
                    "<p>The radar view shows the National Weather Service's picture of your place's radar "
                    "site (the latest, or the last hour when Animate is on), its region, or the whole "
                    "country. Colours show the strength of the echo: greens for light rain or snow, yellows "
                    "and reds for heavy rain, purples for hail.</p>\n"
                    "<p>More at <a href=\"https://radar.weather.gov/\">radar.weather.gov</a>.</p>\n");
    if (path == "Nimbrel/personal_stations.html") return not_available_page("A personal weather station's page");
    if (path == "Nimbrel/sky.html") return not_available_page("The night sky");
    return std::nullopt;
}

std::string not_available_page(const std::string& what) {
    return page("Not available",
                "<p>" + nimbrel_service::html_escape(what) +
                    " is not available with live weather.</p>\n<p>See <a href=\"/\">where Nimbrel's live weather "
                    "comes from</a>.</p>\n");
}

std::optional<std::string> link_target(std::string_view path, const nimbrel_service::QueryParams& params) {
    for (const Fixed_link& l : kFixedLinks)
        if (path == l.path) return std::string(l.target);
    if (starts_with(path, "US/Region/") && ends_with(path, "/Temperature.html"))
        return std::string("https://graphical.weather.gov/sectors/conus.php");
    if (path == "US/Region/Temperature.html") return std::string("https://graphical.weather.gov/sectors/conus.php");
    if (starts_with(path, "history/airport/") && ends_with(path, "/DailyHistory.html")) {
        const std::string_view rest = path.substr(16);
        const std::string_view id = rest.substr(0, rest.find('/'));
        if (!is_station_id(id)) return std::string("Nimbrel/about.html");
        return "https://aviationweather.gov/data/metar/?id=" + std::string(id) + "&hours=24";
    }
    if (path == "maps/map.adp") {
        const auto lat = coordinate(param(params, "latitude"), 90);
        const auto lon = coordinate(param(params, "longitude"), 180);
        if (!lat || !lon) return std::string("Nimbrel/about.html");
        const std::string at = feed_number(*lat, 4) + "/" + feed_number(*lon, 4);
        return "https://www.openstreetmap.org/?mlat=" + feed_number(*lat, 4) + "&mlon=" + feed_number(*lon, 4) +
               "#map=12/" + at;
    }
    return std::nullopt;
}

std::string us_forecast_page(double lat, double lon) {
    return "https://forecast.weather.gov/MapClick.php?lat=" + feed_number(lat, 4) + "&lon=" + feed_number(lon, 4);
}

}  // namespace nimbrel_live
