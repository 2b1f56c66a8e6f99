// Find Weather with the live gateway: how a search text is looked up, and
// the geocoding API's matches as the answers the program reads (its list
// window's entries, one place's header), each entry leading back to its
// place: the program's choice builds the address, whose place the gateway
// looks up as the match it came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config.h"
#include "feed/feed_lines.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/search_list.h"
#include "live/place.h"
#include "live/query_text.h"
#include "live/search.h"
#include "metar_test_support.h"
#include "service/shared/feed_address.h"

namespace {

using nimbrel_live::GeoResult;
using nimbrel_live::Search_plan;

GeoResult Match(std::string name, std::string country, std::string admin1, double lat, double lon,
                std::string admin2 = "") {
    GeoResult r;
    r.name = std::move(name);
    r.country_code = std::move(country);
    r.admin1 = std::move(admin1);
    r.admin2 = std::move(admin2);
    r.lat = lat;
    r.lon = lon;
    r.timezone = "Etc/UTC";
    return r;
}

TEST(Live_search, HowASearchTextIsLookedUp) {
    using K = Search_plan::Kind;
    const struct {
        const char* text;
        K kind;
        const char* name;
        const char* country;
        const char* state;
        const char* airport;
    } cases[] = {
        {"85048", K::Zip, "85048", "US", "", ""},
        {"85048-1234", K::Zip, "85048", "US", "", ""},
        {"Phoenix  AZ", K::Name, "Phoenix", "US", "AZ", ""},  // "Phoenix, AZ" as the program sends it
        {"Phoenix++az", K::Name, "Phoenix", "US", "AZ", ""},
        {"Springfield Illinois", K::Name, "Springfield", "US", "IL", ""},
        {"Albany New York", K::Name, "Albany", "US", "NY", ""},
        {"Paris FR", K::Name, "Paris", "FR", "", ""},
        {"Port_Alder,_WA", K::Name, "Port Alder", "US", "WA", ""},
        {"United Kingdom", K::Name, "United Kingdom", "", "", ""},
        {"KPHX", K::Airport_then_name, "KPHX", "", "", "KPHX"},
        {"Oslo", K::Name_then_airport, "Oslo", "", "", "OSLO"},
        {"Zürich", K::Name, "Zürich", "", "", ""},
        {"", K::Nothing, "", "", "", ""},
        {" ,+ ", K::Nothing, "", "", "", ""},
    };
    for (const auto& c : cases) {
        const Search_plan plan = nimbrel_live::plan_search(c.text);
        EXPECT_EQ(plan.kind, c.kind) << c.text;
        EXPECT_EQ(plan.name, c.name) << c.text;
        EXPECT_EQ(plan.country, c.country) << c.text;
        EXPECT_EQ(plan.state, c.state) << c.text;
        EXPECT_EQ(plan.airport, c.airport) << c.text;
    }
}

TEST(Live_search, TheMatchesThatFitThePlan) {
    const std::vector<GeoResult> results = {
        Match("Springfield", "US", "Illinois", 39.8, -89.6), Match("Springfield", "US", "Missouri", 37.2, -93.3),
        Match("Springfield", "AU", "Queensland", -27.7, 152.9), Match("Springfield", "US", "Illinois", 40.1, -88.0)};
    EXPECT_EQ(nimbrel_live::search_matches(results, nimbrel_live::plan_search("Springfield IL")).size(), 2u);
    EXPECT_EQ(nimbrel_live::search_matches(results, nimbrel_live::plan_search("Springfield AU")).size(), 1u);
    EXPECT_EQ(nimbrel_live::search_matches(results, nimbrel_live::plan_search("Springfield")).size(), 4u);
    EXPECT_TRUE(nimbrel_live::search_matches(results, nimbrel_live::plan_search("Springfield TX")).empty());
    std::vector<GeoResult> many(30, results.front());
    EXPECT_EQ(nimbrel_live::search_matches(many, nimbrel_live::plan_search("Springfield")).size(),
              nimbrel_live::kMostListed);
}

class Live_search_answers : public Metar_test {
protected:
    void SetUp() override {
        Metar_test::SetUp();
        Config.Feed_server = "http://127.0.0.1:8470";
        Config.Sponsor_code = "";
    }

    // The list window's entries of a list answer.
    static std::vector<std::string> Entries(const std::string& list) {
        Feed_text_lines lines(list);
        std::vector<std::string> texts;
        for (const List_entry& e : Read_list_entries(lines)) texts.push_back(e.text);
        return texts;
    }

    // The address the program asks for once the entry `index` is chosen,
    // without the server's base and its query.
    static std::string Chosen_address(const std::string& list, int index) {
        Shown_location.City.clear();
        Shown_location.State.clear();
        Shown_location.Zip.clear();
        Shown_location.International.clear();
        Shown_location.Country.clear();
        Feed_text_lines lines(list);
        const List_choice choice = Take_list_place(lines, index);
        EXPECT_TRUE(choice.request_download);
        return Path_of(Home.Metar_str.str());
    }

    static std::string Path_of(const std::string& address) {
        const std::string prefix = Config.Feed_server + "/";
        std::string path = address.substr(prefix.size());
        return path.substr(0, path.find('?'));
    }

    // The place the gateway looks the address up as: the text it asks the
    // geocoding API for and the country it keeps to. The address arrives
    // percent-decoded.
    static std::pair<std::string, std::string> Looked_up_as(const std::string& encoded_path) {
        std::string path;
        for (std::size_t i = 0; i < encoded_path.size(); ++i) {
            if (encoded_path[i] == '%' && i + 2 < encoded_path.size()) {
                path.push_back(static_cast<char>(std::stoi(encoded_path.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                path.push_back(encoded_path[i]);
            }
        }
        const auto place = nimbrel_service::read_feed_place(path.substr(nimbrel_service::kLocationPrefix.size()));
        EXPECT_TRUE(place) << path;
        if (!place) return {};
        const nimbrel_live::PlaceQuery q = nimbrel_live::place_query(*place);
        return {nimbrel_live::utf8_from_request(q.name), q.country};
    }
};

TEST_F(Live_search_answers, EveryListedPlaceLeadsBackToItself) {
    const std::vector<GeoResult> places = {
        Match("Port Alder", "US", "Washington", 47.11, -122.62, "Pierce"),
        Match("Alderwick Cross", "GB", "England", 52.64, -1.98),
        Match("Washington, D.C.", "US", "District of Columbia", 38.9, -77.04),  // a comma in the name
        Match("Z\xC3\xBCrich", "CH", "Zurich", 47.37, 8.55),                      // Latin-1 letters
        Match("\xC5\x81\xC3\xB3" "d\xC5\xBA", "PL", "\xC5\x81\xC3\xB3" "dzkie", 51.76, 19.46),  // beyond Latin-1
        Match("S\xC3\xA3o Paulo", "BR", "S\xC3\xA3o Paulo", -23.55, -46.63),
    };
    const std::string list = nimbrel_live::search_list(places);
    EXPECT_EQ(list.rfind("RESULTS=list\n", 0), 0u);
    const std::vector<std::string> expected_rows = {
        "Port Alder                    WA US ", "Alderwick Cross, England      -- GB ",
        "Washington, D.C.              DC US ", "Z\xFCrich, Zurich                -- CH ",
        "L\xF3" "dz, L\xF3" "dzkie                 -- PL ", "S\xE3o Paulo                     -- BR "};
    EXPECT_EQ(Entries(list), expected_rows);
    const std::pair<std::string, std::string> looked_up[] = {
        {"Port Alder", "US"}, {"Alderwick Cross", "GB"}, {"Washington, D.C.", "US"},
        {"Z\xC3\xBCrich", "CH"}, {"L\xC3\xB3" "dz", "PL"}, {"S\xC3\xA3o Paulo", "BR"}};
    for (int i = 0; i < static_cast<int>(places.size()); ++i)
        EXPECT_EQ(Looked_up_as(Chosen_address(list, i)), looked_up[i]) << i;
    EXPECT_EQ(Chosen_address(list, 0), "auto/tessaly/WA/Port_Alder.html");
    EXPECT_EQ(Chosen_address(list, 1), "auto/tessaly/global/stations/Alderwick_Cross-GB.html");
}

TEST_F(Live_search_answers, PlacesThatReadAlikeShowTheirCounty) {
    const std::string list = nimbrel_live::search_list({Match("Alder Creek", "US", "Nevada", 39.55, -119.8, "Washoe"),
                                                        Match("Alder Creek", "US", "California", 38.9, -121.1, "Placer"),
                                                        Match("Alder Creek", "US", "Nevada", 40.8, -115.8, "Elko")});
    const std::vector<std::string> rows = {"Alder Creek, Washoe           NV US ", "Alder Creek                   CA US ",
                                           "Alder Creek, Elko             NV US "};
    EXPECT_EQ(Entries(list), rows);
}

// A place whose name has no letter the feed's text can carry is not listed:
// its address could not name it.
TEST_F(Live_search_answers, ANameWithoutALetterOfTheFeedIsLeftOut) {
    const std::string list = nimbrel_live::search_list(
        {Match("\xE6\x9D\xB1\xE4\xBA\xAC", "JP", "Tokyo", 35.68, 139.69), Match("Kyoto", "JP", "Kyoto", 35.0, 135.8)});
    EXPECT_EQ(Entries(list), std::vector<std::string>{"Kyoto                         -- JP "});
    EXPECT_EQ(Looked_up_as(Chosen_address(list, 0)), (std::pair<std::string, std::string>{"Kyoto", "JP"}));
}

TEST_F(Live_search_answers, NoPlaceIsAnEmptyList) {
    EXPECT_TRUE(Entries(nimbrel_live::search_list({})).empty());
}

// One match: its header, which the program takes the place from and asks
// for its feed by (the lookup step of its feed parser).
TEST_F(Live_search_answers, OnePlacesHeaderLeadsToItsFeed) {
    const struct {
        GeoResult place;
        const char* address;
        const char* city;
        const char* state;
    } cases[] = {
        {Match("Port Alder", "US", "Washington", 47.1102, -122.618), "auto/tessaly/WA/Port_Alder.html", "Port Alder",
         "WA"},
        {Match("Alderwick Cross", "GB", "England", 52.6388, -1.9824),
         "auto/tessaly/global/stations/Alderwick_Cross-GB.html", "Alderwick Cross", ""},
    };
    for (const auto& c : cases) {
        Shown_location.City.clear();
        Shown_location.State.clear();
        Shown_location.Zip.clear();
        Shown_location.International.clear();
        Shown_location.Home_flag = 0;
        Flags.Find_location_flag = 1;
        const std::string header = nimbrel_live::place_header(c.place);
        EXPECT_EQ(Parse(header), 0) << header;
        EXPECT_EQ(Shown_location.City, c.city);
        EXPECT_EQ(Shown_location.State, c.state);
        EXPECT_EQ(Flags.Find_location_flag, 0);
        Get_metar_string();
        EXPECT_EQ(Path_of(Home.Metar_str.str()), c.address) << header;
    }
}

TEST_F(Live_search_answers, AnAirportsHeaderLeadsToItsFeed) {
    nimbrel_live::Place airport;
    airport.city = "Phoenix Sky Harbor Intl";
    airport.country = "US";
    airport.lat = 33.43;
    airport.lon = -112.02;
    airport.station = "KPHX";
    Shown_location.City.clear();
    Shown_location.State.clear();
    Shown_location.Zip.clear();
    Shown_location.International.clear();
    Flags.Find_location_flag = 1;
    EXPECT_EQ(Parse(nimbrel_live::airport_header(airport)), 0);
    Get_metar_string();
    EXPECT_EQ(Path_of(Home.Metar_str.str()), "auto/tessaly/global/stations/KPHX.html");
}

}  // namespace
