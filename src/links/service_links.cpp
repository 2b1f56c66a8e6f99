/*
 * Turns a link kind and a set of inputs into one web address. Service_link_address asks
 * Built_address for a candidate, which joins a base address to fixed page names or encoded values,
 * and then drops it unless it is a web address. An empty string means "no page" at each step, so
 * the helpers return it as soon as an input they need is absent. No state is kept between calls.
 */
#include "links/service_links.h"

#include "base/fixed_format.h"
#include "base/missing.h"
#include "base/url_value.h"
#include "base/web_address.h"
#include "display/station_links.h"

namespace {

// The city as the service's page names write it: blanks become "_", then
// every other byte that could break the path is encoded.
std::string City_path_value(const std::string& city) {
    // Blanks are replaced before the encoding, because Url_value would otherwise encode them
    // itself: "San Antonio" goes in as "San_Antonio".
    std::string underscored = city;
    for (char& c : underscored)
        if (c == ' ') c = '_';
    return Url_value(underscored);
}

std::string Warning_map_page(int choice) {
    switch (choice) {
        case 0: return "severe.asp";
        case 1: return "severetoday.asp";
        case 2: return "severetomorrow.asp";
        case 3: return "stormreport.asp";
        case 4: return "tropical/";
        default: return {};
    }
}

std::string Forecast_address(const Link_inputs& in) {
    // City and state together win over the international station, which is used only when one of
    // them is empty. With include_us set, "TX" and "San Antonio" give the base plus
    // "US/TX/San_Antonio.html".
    if (!in.city.empty() && !in.state.empty()) {
        const std::string us = in.include_us ? "US/" : "";
        return in.url_base + us + Url_value(in.state) + "/" + City_path_value(in.city) + ".html";
    }
    if (!in.international.empty())
        return in.url_base + "global/stations/" + Url_value(in.international) + ".html";
    return {};
}

std::string Star_address(const Link_inputs& in) {
    // The query needs both coordinates, so one missing reading is enough to drop the link.
    if (Reading_missing(in.station_lat) || Reading_missing(in.station_lon)) return {};
    return in.url_base + "sky/ShowSky.asp?TheLat=" + Fixed_text(in.station_lat, 6) +
           "&TheLon=" + Fixed_text(in.station_lon, 6) + "&TimeZoneName=" + Url_value(in.tz_name);
}

std::string Built_address(Service_link link, const Link_inputs& in) {
    switch (link) {
        case Service_link::Tessaly:
            // The empty server is tested first, so an unset one stays empty instead of turning
            // into a lone "/".
            return in.brand_web_server.empty() ? std::string() : in.brand_web_server + "/";
        case Service_link::Corvane_home: return in.feed_server;
        case Service_link::Severe: return in.url_base + "severe.asp";
        case Service_link::Warning_map: {
            const std::string page = Warning_map_page(in.map_choice);
            // A choice outside 0 to 4 has no page name and must stay empty here: joined to the
            // base it would become a valid address that opens the wrong page.
            return page.empty() ? page : in.url_base + page;
        }
        case Service_link::Maps:
            return in.url_base +
                   (in.include_us ? "US/Region/US/Temperature.html" : "US/Region/Temperature.html");
        case Service_link::Radar: return in.url_base + "radar/map.asp";
        case Service_link::Radar_faq: return in.url_base + "radar/help.asp";
        case Service_link::Station:
            if (in.station_id.empty()) return {};
            return Station_history_address(in.url_base, in.station_id, in.year, in.month, in.day);
        case Service_link::Forecast: return Forecast_address(in);
        case Service_link::Star: return Star_address(in);
        // This address and the two below are handed on as they came, so the check in
        // Service_link_address is the only one they get here.
        case Service_link::Sponsor: return in.station_url;
        case Service_link::Faq: return in.url_faq;
        case Service_link::Buy: return in.buy_button_url;
    }
    // Reached only when `link` holds a value outside the enumerators, since each case returns.
    return {};
}

}  // namespace

std::string Service_link_address(Service_link link, const Link_inputs& in) {
    std::string address = Built_address(link, in);
    return Is_web_address(address) ? address : std::string();
}
