// Link addresses: each page the link buttons and menu commands open, from the
// brand record, the configuration, the location and the live station; and
// hostile values, which must open nothing.
#include <gtest/gtest.h>

#include <string>

#include "links/service_links.h"

namespace {

// Ends in a slash, so page paths are appended to it directly.
const std::string Base = "http://corvane.test/";

// Gives a complete set of inputs from which the links under test can be built. A case then changes
// only what it is about, so a different result comes from that change.
Link_inputs Inputs() {
    Link_inputs in;
    in.url_base = Base;
    // Nonzero puts the US part into the map and forecast paths; with 0 the forecast path starts at
    // the state.
    in.include_us = 1;
    in.url_faq = "http://corvane.test/autoasp/tessaly/NimbrelFAQ.asp";
    in.buy_button_url = "http://tessaly.test/inwestpa.html";
    in.feed_server = "http://corvane.test";
    in.brand_web_server = "http://tessaly.test";
    // The blank becomes an underscore in the forecast path.
    in.city = "New York";
    in.state = "NY";
    // The slash is written as %2F, because the name goes into the query as a value.
    in.tz_name = "America/New_York";
    // Four characters select the airport history page; the ids of three and five characters in the
    // cases select the personal station page.
    in.station_id = "KSFO";
    // A float cannot hold 37.619 exactly, so with six decimals the address shows 37.618999. The
    // longitude -122.375 is exact.
    in.station_lat = 37.619f;
    in.station_lon = -122.375f;
    in.station_url = "http://example.test/my-station";
    in.year = 2009;
    in.month = 3;
    // Month and day go into the path without leading zeros, as 2009/3/5.
    in.day = 5;
    return in;
}

// One row of the table: the link to open, the change made to the standard inputs, and the address
// expected. An empty address means that the link opens nothing.
struct Link_case {
    const char* name;
    Service_link link;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*change)(Link_inputs&);
    std::string expected;
};

// Stands in the rows that use the standard inputs as they are, since the loop calls change for
// every row.
void Keep(Link_inputs&) {}

// Characters with a meaning in an address are escaped inside a value: A&x=1#f becomes
// A%26x%3D1%23f, and the slash in a city becomes %2F, so a value cannot add a path level or a
// query. The Latin-1 byte FC is first turned into the two UTF-8 bytes C3 BC and then escaped as
// %C3%BC.
TEST(Service_links, EveryAddressFromItsInputs) {
    const Link_case cases[] = {
        {"brand home", Service_link::Tessaly, Keep, "http://tessaly.test/"},
        {"service home", Service_link::Corvane_home, Keep, "http://corvane.test"},
        {"severe", Service_link::Severe, Keep, Base + "severe.asp"},
        {"warning map 0", Service_link::Warning_map, Keep, Base + "severe.asp"},
        {"warning map 1", Service_link::Warning_map, [](Link_inputs& in) { in.map_choice = 1; },
         Base + "severetoday.asp"},
        {"warning map 2", Service_link::Warning_map, [](Link_inputs& in) { in.map_choice = 2; },
         Base + "severetomorrow.asp"},
        {"warning map 3", Service_link::Warning_map, [](Link_inputs& in) { in.map_choice = 3; },
         Base + "stormreport.asp"},
        {"warning map 4", Service_link::Warning_map, [](Link_inputs& in) { in.map_choice = 4; },
         Base + "tropical/"},
        {"warning map 5 opens nothing", Service_link::Warning_map,
         [](Link_inputs& in) { in.map_choice = 5; }, ""},
        {"warning map -1 opens nothing", Service_link::Warning_map,
         [](Link_inputs& in) { in.map_choice = -1; }, ""},
        {"maps with US", Service_link::Maps, Keep, Base + "US/Region/US/Temperature.html"},
        {"maps without US", Service_link::Maps, [](Link_inputs& in) { in.include_us = 0; },
         Base + "US/Region/Temperature.html"},
        {"radar", Service_link::Radar, Keep, Base + "radar/map.asp"},
        {"radar help", Service_link::Radar_faq, Keep, Base + "radar/help.asp"},
        {"airport on 5 March 2009", Service_link::Station, Keep,
         Base + "history/airport/KSFO/2009/3/5/DailyHistory.html?FULLALMANAC=KSFO"},
        {"personal station, 5 characters", Service_link::Station,
         [](Link_inputs& in) { in.station_id = "KCASF"; },
         Base + "weatherstation/WXDailyHistory.asp?ID=KCASF"},
        {"personal station, 3 characters", Service_link::Station,
         [](Link_inputs& in) { in.station_id = "ABC"; },
         Base + "weatherstation/WXDailyHistory.asp?ID=ABC"},
        {"station id that would add a query", Service_link::Station,
         [](Link_inputs& in) { in.station_id = "A&x=1#f"; },
         Base + "weatherstation/WXDailyHistory.asp?ID=A%26x%3D1%23f"},
        {"no live station", Service_link::Station, [](Link_inputs& in) { in.station_id = ""; }, ""},
        {"forecast, blank becomes underscore", Service_link::Forecast, Keep,
         Base + "US/NY/New_York.html"},
        {"forecast without US", Service_link::Forecast, [](Link_inputs& in) { in.include_us = 0; },
         Base + "NY/New_York.html"},
        {"forecast city with a slash and a query", Service_link::Forecast,
         [](Link_inputs& in) { in.city = "../x?y"; }, Base + "US/NY/..%2Fx%3Fy.html"},
        {"forecast, Latin-1 city as UTF-8", Service_link::Forecast,
         [](Link_inputs& in) { in.city = "Z\xFCrich"; }, Base + "US/NY/Z%C3%BCrich.html"},
        {"forecast, international station", Service_link::Forecast,
         [](Link_inputs& in) {
             // With city and state empty, the station number alone chooses the global station
             // page.
             in.city = "";
             in.state = "";
             in.international = "03772";
         },
         Base + "global/stations/03772.html"},
        {"forecast, ZIP code only", Service_link::Forecast,
         [](Link_inputs& in) {
             // Without city, state or station number there is nothing to build a forecast path
             // from, so the address is empty.
             in.city = "";
             in.state = "";
         },
         ""},
        {"forecast, city without state", Service_link::Forecast,
         [](Link_inputs& in) { in.state = ""; }, ""},
        {"night sky", Service_link::Star, Keep,
         Base + "sky/ShowSky.asp?TheLat=37.618999&TheLon=-122.375000&TimeZoneName=America%2FNew_York"},
        {"night sky, missing coordinates", Service_link::Star,
         [](Link_inputs& in) { in.station_lat = -999.0f; }, ""},
        {"sponsor: the station's own page", Service_link::Sponsor, Keep,
         "http://example.test/my-station"},
        {"sponsor, station without a page", Service_link::Sponsor,
         [](Link_inputs& in) { in.station_url = ""; }, ""},
        {"help", Service_link::Faq, Keep, "http://corvane.test/autoasp/tessaly/NimbrelFAQ.asp"},
        {"buy", Service_link::Buy, Keep, "http://tessaly.test/inwestpa.html"},
    };
    for (const Link_case& c : cases) {
        // Fresh inputs for each row keep one row's change out of the next.
        Link_inputs in = Inputs();
        c.change(in);
        EXPECT_EQ(Service_link_address(c.link, in), c.expected) << c.name;
    }
}

// Values from the brand file, the feed and the configuration that are not a
// web address open nothing, however the address is put together.
TEST(Service_links, HostileValuesOpenNothing) {
    const std::string long_base = "http://" + std::string(300, 'a') + ".test/";
    // The values have another scheme, no text at all, no host, a blank in the host, or a line
    // break at the end. The // and # that end the first two would turn an appended page path into
    // a script comment or a fragment, so the scheme itself has to be refused.
    const char* const hostile[] = {"javascript:alert(1)//", "file:///etc/passwd#", "",
                                   "ftp://corvane.test/", "http:///severe/", "http://a b/",
                                   "http://corvane.test/\n"};
    // These links append a page path to url_base, so a bad base must stop them before anything is
    // joined.
    const Service_link base_links[] = {Service_link::Severe, Service_link::Maps,
                                       Service_link::Radar, Service_link::Forecast,
                                       Service_link::Station, Service_link::Star};
    for (const char* value : hostile) {
        Link_inputs in = Inputs();
        // All six address fields get the same value, so no link can fall back on a good one. The
        // city, station and coordinates stay valid, which leaves the address as the only cause of
        // an empty result.
        in.url_base = value;
        in.url_faq = value;
        in.buy_button_url = value;
        in.station_url = value;
        in.feed_server = value;
        in.brand_web_server = value;
        for (Service_link link : base_links)
            EXPECT_EQ(Service_link_address(link, in), "") << value;
        // These links open an address given in the inputs rather than a page below url_base.
        for (Service_link link : {Service_link::Faq, Service_link::Buy, Service_link::Sponsor,
                                  Service_link::Corvane_home, Service_link::Tessaly})
            EXPECT_EQ(Service_link_address(link, in), "") << value;
    }

    // A long base address is built whole: no part of it is cut.
    Link_inputs in = Inputs();
    in.url_base = long_base;
    // The base has 313 characters, so with 6 for US/NY/, 300 for the city and 5 for .html the
    // forecast address has 624.
    in.city = std::string(300, 'c');
    const std::string forecast = Service_link_address(Service_link::Forecast, in);
    EXPECT_EQ(forecast, long_base + "US/NY/" + std::string(300, 'c') + ".html");
    EXPECT_EQ(Service_link_address(Service_link::Station, in),
              long_base + "history/airport/KSFO/2009/3/5/DailyHistory.html?FULLALMANAC=KSFO");
}

}  // namespace
