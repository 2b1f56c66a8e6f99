// What the live gateway answers besides the weather, as the program takes
// it: its brand file (read by the program's brand reader), its version file
// (no upgrade), the pages every link and help command of the program opens
// (the sources' pages or the gateway's own, never a page that is not
// there), and the pictures of the maps, radar and advisory views.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "brand/brand_parse.h"
#include "brand/brand_record.h"
#include "display/station_links.h"
#include "links/service_links.h"
#include "links/version_file.h"
#include "live/live_weather.h"
#include "live/pages.h"
#include "live/pictures.h"

namespace {

using nimbrel_service::QueryParams;

const std::string Base = "http://127.0.0.1:48123";

TEST(Live_pages, TheProgramReadsTheBrandFile) {
    Brand_record record = Brand_defaults(Base, Base, Base + "/Nimbrel");
    // What a sponsor's earlier brand file left: a buy button.
    record.buy_button_text = "Buy now\n";
    Text<200> applied;
    const Brand_location home{"Copper Mesa", "AZ", "", Base};
    const std::string brand = nimbrel_live::brand_file(Base, "1.00");
    const Brand_parse_outcome outcome = Parse_brand_text(brand, record, applied, home);
    EXPECT_FALSE(outcome.stopped_at_version);
    EXPECT_TRUE(outcome.title_read);
    EXPECT_EQ(record.application_title, "Nimbrel");
    EXPECT_TRUE(outcome.buy_button_read);
    EXPECT_FALSE(outcome.buy_button_shown) << "no sponsor";
    EXPECT_EQ(record.url_base, Base + "/");
    EXPECT_EQ(record.url_faq, Base + "/Nimbrel/help.html");
    EXPECT_EQ(record.include_topleftlogo, Base + "/Nimbrel/TessalyWeather.html");
    EXPECT_EQ(record.include_toprightpane, Base + "/Nimbrel/sources.html");
    EXPECT_EQ(record.buy_button_url, Base + "/Nimbrel/about.html");
    EXPECT_FALSE(record.colour_given.color_bground || record.colour_given.font_textcolor ||
                 record.colour_given.color_fground)
        << "the desktop's colours";
    // The same file again is taken as applied; one of another port is not.
    EXPECT_TRUE(Parse_brand_text(brand, record, applied, home).stopped_at_version);
    EXPECT_FALSE(Parse_brand_text(nimbrel_live::brand_file("http://127.0.0.1:48124", "1.00"), record, applied, home)
                     .stopped_at_version);
}

TEST(Live_pages, TheVersionFileOffersNoUpgrade) {
    const Version_file file = Read_version_file(nimbrel_live::version_file(Base, "1.00"));
    ASSERT_TRUE(file.has_line);
    EXPECT_FLOAT_EQ(file.latest, 1.00f);
    EXPECT_FALSE(Newer_version(file.latest, 1.00f));
    EXPECT_EQ(file.url, Base + "/Nimbrel/about.html");
}

// A source that knows Copper Mesa (AZ) and nothing else, for the forecast
// page of a place; no other source is asked for a page.
class Places_only final : public nimbrel_live::Upstream {
public:
    nimbrel_live::Fetched get(const std::string& url, const std::string&) override {
        ++asked;
        if (url.find("/v1/search") == std::string::npos) return {};
        std::ifstream in(std::string(NIMBREL_FIXTURES) + "/../live/recorded/geocoding/85377@us.json");
        std::ostringstream text;
        text << in.rdbuf();
        return {nimbrel_live::Fetched::Outcome::Answer, 200, text.str(), 0};
    }
    int asked = 0;
};

std::string Decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i] == '+' ? ' ' : text[i]);
        }
    }
    return out;
}

class Live_links : public testing::Test {
protected:
    void SetUp() override { weather_.set_own_address(Base); }

    // The answer to an address on the gateway, as its server hands it over.
    nimbrel_service::Answer Open(const std::string& address) {
        EXPECT_EQ(address.rfind(Base + "/", 0), 0u) << address;
        const std::string rest = address.substr(Base.size() + 1);
        const std::size_t mark = rest.find('?');
        QueryParams params;
        if (mark != std::string::npos) {
            std::istringstream pairs(rest.substr(mark + 1));
            std::string pair;
            while (std::getline(pairs, pair, '&')) {
                const std::size_t eq = pair.find('=');
                params.emplace(Decoded(pair.substr(0, eq)), eq == std::string::npos ? "" : Decoded(pair.substr(eq + 1)));
            }
        }
        return weather_.answer(Decoded(rest.substr(0, mark)), params);
    }

    // Where an address leads: the web address of a source's page, or the
    // gateway's own page (followed, it must be there).
    std::string Leads_to(const std::string& address) {
        const nimbrel_service::Answer a = Open(address);
        if (a.status == 200) return address;
        EXPECT_EQ(a.status, 302) << address;
        if (a.location.rfind(Base + "/", 0) == 0) {
            EXPECT_EQ(Open(a.location).status, 200) << a.location;
        }
        return a.location;
    }

    Places_only upstream_;
    nimbrel_live::LiveWeather weather_{{}, upstream_, [] { return std::time_t(1718139600); }};
};

TEST_F(Live_links, EveryLinkOfTheProgramLeadsToAPageThatIsThere) {
    Link_inputs in;
    in.url_base = Base + "/";
    in.feed_server = Base;
    in.brand_web_server = Base + "/Nimbrel";
    in.url_faq = Base + "/Nimbrel/help.html";
    in.buy_button_url = Base + "/Nimbrel/about.html";
    in.city = "Copper Mesa";
    in.state = "AZ";
    in.tz_name = "America/Phoenix";
    in.station_id = "KCMZ";
    in.station_lat = 33.7533f;
    in.station_lon = -111.9804f;
    in.year = 2024;
    in.month = 6;
    in.day = 11;
    const struct {
        Service_link link;
        int map_choice;
        const char* leads_to;  // the start of the page's address
    } cases[] = {
        {Service_link::Tessaly, 0, "http://127.0.0.1:48123/Nimbrel/"},
        {Service_link::Corvane_home, 0, "http://127.0.0.1:48123"},
        {Service_link::Severe, 0, "https://www.weather.gov/alerts"},
        {Service_link::Warning_map, 0, "https://www.weather.gov/alerts"},
        {Service_link::Warning_map, 1, "https://www.spc.noaa.gov/products/outlook/day1otlk.html"},
        {Service_link::Warning_map, 2, "https://www.spc.noaa.gov/products/outlook/day2otlk.html"},
        {Service_link::Warning_map, 3, "https://www.spc.noaa.gov/climo/reports/today.html"},
        {Service_link::Warning_map, 4, "https://www.nhc.noaa.gov/"},
        {Service_link::Maps, 0, "https://graphical.weather.gov/sectors/conus.php"},
        {Service_link::Radar, 0, "https://radar.weather.gov/"},
        {Service_link::Radar_faq, 0, "http://127.0.0.1:48123/Nimbrel/radar_help.html"},
        {Service_link::Station, 0, "https://aviationweather.gov/data/metar/?id=KCMZ"},
        {Service_link::Forecast, 0, "https://forecast.weather.gov/MapClick.php?lat=33.7914&lon=-111.9637"},
        {Service_link::Star, 0, "http://127.0.0.1:48123/Nimbrel/sky.html"},
        {Service_link::Faq, 0, "http://127.0.0.1:48123/Nimbrel/help.html"},
        {Service_link::Buy, 0, "http://127.0.0.1:48123/Nimbrel/about.html"},
    };
    for (const auto& c : cases) {
        in.map_choice = c.map_choice;
        std::string address = Service_link_address(c.link, in);
        if (c.link == Service_link::Corvane_home) address += "/";  // a browser asks for "/"
        ASSERT_FALSE(address.empty()) << static_cast<int>(c.link);
        EXPECT_EQ(Leads_to(address).rfind(c.leads_to, 0), 0u)
            << static_cast<int>(c.link) << " " << c.map_choice << ": " << address << " -> " << Leads_to(address);
    }
    // A personal station's page, and the street map of a station.
    in.station_id = "KAZCAREF12";
    EXPECT_EQ(Leads_to(Service_link_address(Service_link::Station, in)), Base + "/Nimbrel/personal_stations.html");
    // The station list's help on places abroad.
    EXPECT_EQ(Leads_to(Base + "/about/faq/international_cities.asp"), Base + "/Nimbrel/help.html");
    EXPECT_EQ(Leads_to(Street_map_address(Base, 33.7533f, -111.9804f)),
              "https://www.openstreetmap.org/?mlat=33.7533&mlon=-111.9804#map=12/33.7533/-111.9804");
}

// Values of a link's address are checked and written anew: none reaches the
// page it leads to as it was sent.
TEST_F(Live_links, ALinksValuesCannotLeadElsewhere) {
    EXPECT_EQ(Leads_to(Base + "/history/airport/K%22%3E%3Cx/2024/6/11/DailyHistory.html"), Base + "/Nimbrel/about.html");
    EXPECT_EQ(Leads_to(Base + "/maps/map.adp?latitude=91&longitude=0"), Base + "/Nimbrel/about.html");
    EXPECT_EQ(Leads_to(Base + "/maps/map.adp?latitude=1%26x%3D2&longitude=0"), Base + "/Nimbrel/about.html");
    EXPECT_EQ(upstream_.asked, 0);
}

TEST(Live_pictures, EveryPictureAddressOfTheProgram) {
    const auto site = [](std::string_view s) { return nimbrel_live::radar_site_id(s); };
    const QueryParams none;
    const QueryParams still{{"station", "ATX"}, {"num", "1"}};
    const QueryParams loop{{"station", "ATX"}, {"num", "6"}};
    const QueryParams hawaii{{"station", "HKI"}, {"num", "1"}};
    const struct {
        const char* path;
        const QueryParams& params;
        const char* url;  // empty: no public map, the small picture that says so
        const char* label;
    } cases[] = {
        {"cgi-bin/radar/CRVNIDS", still, "https://radar.weather.gov/ridge/standard/KATX_0.gif", "Radar"},
        {"cgi-bin/radar/CRVNIDS", loop, "https://radar.weather.gov/ridge/standard/KATX_loop.gif", "Radar"},
        {"cgi-bin/radar/CRVNIDS", hawaii, "https://radar.weather.gov/ridge/standard/PHKI_0.gif", "Radar"},
        {"data/640x480/2xradarnw.gif", none, "https://radar.weather.gov/ridge/standard/PACNORTHWEST_0.gif", "Radar"},
        {"data/640x480/2xradarsw_anim.gif", none, "https://radar.weather.gov/ridge/standard/SOUTHROCKIES_loop.gif",
         "Radar"},
        {"data/640x480/2xus_rd.gif", none, "https://radar.weather.gov/ridge/standard/CONUS_0.gif", "Radar"},
        {"data/640x480/2xus_rd_anim.gif", none, "https://radar.weather.gov/ridge/standard/CONUS_loop.gif", "Radar"},
        {"data/640x480/2xak_rd.gif", none, "https://radar.weather.gov/ridge/standard/ALASKA_0.gif", "Radar"},
        {"data/640x480/2xus_st.gif", none, "https://graphical.weather.gov/images/conus/T1_conus.png", "Temperature"},
        {"data/640x480/2xne_st_anim.gif", none, "https://graphical.weather.gov/images/conus/T1_conus.png",
         "Temperature"},
        {"data/640x480/2xus_hi.gif", none, "https://graphical.weather.gov/images/conus/ApparentT1_conus.png",
         "Heat Index"},
        {"data/640x480/2xus_sf.gif", none, "https://www.wpc.ncep.noaa.gov/sfc/usfntsfcwbg.gif", "Fronts"},
        {"data/640x480/2xus_vi.gif", none, "https://cdn.star.nesdis.noaa.gov/GOES19/ABI/CONUS/GEOCOLOR/625x375.jpg",
         "Visibility Sat"},
        {"data/640x480/2xus_jt.gif", none, "", "Jet Stream"},
        {"data/640x480/sw_jt_anim.gif", none, "", "Jet Stream"},
        {"data/640x480/2xak_st.gif", none, "", "Temperature"},
        {"data/640x480/2xuk_st.gif", none, "", "Temperature"},
        {"data/severe/current_severe_nostatefarm.gif", none, "https://forecast.weather.gov/wwamap/png/US.png",
         "Watches and warnings"},
        {"data/severe/today_severeforecast.gif", none, "https://www.spc.noaa.gov/products/outlook/day1otlk.gif",
         "Severe outlook today"},
        {"data/images/tropical.gif", none, "https://www.nhc.noaa.gov/xgtwo/two_atl_7d0.png", "Tropical outlook"},
    };
    for (const auto& c : cases) {
        const auto picture = nimbrel_live::picture_for(c.path, c.params, "", site);
        ASSERT_TRUE(picture) << c.path;
        EXPECT_EQ(picture->url, c.url) << c.path;
        EXPECT_EQ(picture->label, c.label) << c.path;
    }
    // At another base (a mirror, or the recorded pictures): the same paths.
    EXPECT_EQ(nimbrel_live::picture_for("cgi-bin/radar/CRVNIDS", still, "http://127.0.0.1:9", site)->url,
              "http://127.0.0.1:9/ridge/standard/KATX_0.gif");
    for (const char* path : {"data/640x480/2xus_zz.gif", "data/640x480/us_st.gif", "Nimbrel/linkicon.gif", ""})
        EXPECT_FALSE(nimbrel_live::picture_for(path, none, "", site)) << path;
}

// A radar site's id only chooses among the service's pictures.
TEST(Live_pictures, ARadarSiteIsFourCapitalsAndDigits) {
    const struct {
        const char* site;
        const char* id;
    } cases[] = {{"ATX", "KATX"}, {"atx", "KATX"}, {"KATX", "KATX"}, {"AHG", "PAHG"}, {"GUA", "PGUA"},
                 {"JUA", "TJUA"}, {"../x", ""},    {"AT", ""},        {"ATX/../", ""}, {"KATX0", ""},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(nimbrel_live::radar_site_id(c.site), c.id) << c.site;
    const QueryParams odd{{"station", "../../x"}};
    EXPECT_EQ(nimbrel_live::picture_for("cgi-bin/radar/CRVNIDS", odd, "", nimbrel_live::radar_site_id)->url, "");
}

TEST(Live_pictures, TheNotAvailablePictureIsASmallGif) {
    const std::string gif = nimbrel_live::not_available_picture("Jet Stream");
    ASSERT_GT(gif.size(), 13u);
    EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    EXPECT_EQ(static_cast<unsigned char>(gif[6]) | static_cast<unsigned char>(gif[7]) << 8, 400);
    EXPECT_EQ(static_cast<unsigned char>(gif[8]) | static_cast<unsigned char>(gif[9]) << 8, 100);
    EXPECT_NE(gif, nimbrel_live::not_available_picture("Flu")) << "it names the map";
}

}  // namespace
