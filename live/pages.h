// What the gateway answers besides the weather: Nimbrel's own brand file
// (its title, the desktop's colours, no sponsor), a version file that offers
// no upgrade, the small pages of the brand views (naming the data sources
// with links to them), and the web pages the program's links and help open:
// each either the data source's own page (a redirect) or a page of the
// gateway's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/shared/query_params.h"

namespace nimbrel_live {

// The brand file, its addresses on `base` ("http://127.0.0.1:PORT"), its
// version naming the port (so a kept file of another port is not taken for
// this one): the
// title "Nimbrel", the service pages on the gateway, the help page, the
// sources page in the right-hand pane; no colours (the desktop's palette
// stays), no link icon; the buy button hidden (its key last, without a line
// end, which the program reads as no text).
std::string brand_file(const std::string& base, const std::string& version);

// The version file: this version as the newest (the program shows no
// upgrade), and the gateway's page about Nimbrel as its download page.
std::string version_file(const std::string& base, const std::string& version);

// The gateway's own pages, by the path they answer.
//   Nimbrel/banner.html         the banner: the sources, with links
//   Nimbrel/TessalyWeather.html the logo: "Nimbrel, live weather"
//   Nimbrel/sources.html        the right-hand pane: the sources, with links
//   Nimbrel/help.html           help: what comes from where, what is not available
//   Nimbrel/, Nimbrel/about.html the brand's web site: Nimbrel, its help and sources
//   Nimbrel/radar_help.html     the radar pictures and their legend
//   "" (the service's home)     the sources, in full
// Nothing for any other path.
std::optional<std::string> own_page(std::string_view path);

// A page saying that `what` is not available with live weather, with a link
// to the sources page.
std::string not_available_page(const std::string& what);

// Where a web page the program opens leads, when it is no place's own page:
// the address of the source's page that stands for it, or one of the
// gateway's own paths (starting with "Nimbrel/"). Values from the address
// (a station id, coordinates) are checked and written anew, never copied.
//   severe.asp, severetoday.asp, severetomorrow.asp, stormreport.asp, tropical/
//   US/Region/.../Temperature.html, radar/map.asp, radar/help.asp,
//   history/airport/<ID>/.../DailyHistory.html, weatherstation/WXDailyHistory.asp,
//   sky/ShowSky.asp, maps/map.adp (latitude, longitude), autoasp/tessaly/NimbrelFAQ.asp,
//   about/faq/international_cities.asp, inwestpa.html
// Nothing for other paths (a place's forecast page is the gateway's to
// answer: it knows the place).
std::optional<std::string> link_target(std::string_view path, const nimbrel_service::QueryParams& params);

// The National Weather Service's forecast page of a US place.
std::string us_forecast_page(double lat, double lon);

}  // namespace nimbrel_live
