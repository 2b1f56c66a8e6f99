/*
 * Checks how typed search text becomes a request, and how going home undoes a search.
 * Start_location_search rewrites Home.Search_location as an encoded query, may fill
 * Shown_location.Zip, and raises two flags. Search_address then builds the request from that
 * stored query, so it is called after the start. Take_home_location copies the settings back and
 * lowers both flags.
 */
#include <gtest/gtest.h>

#include <string>

#include "feed/location_search.h"
#include "location_fixture.h"

TEST_F(Location, SearchTextBecomesQueryAndMaybeZip) {
    struct Case {
        std::string typed;
        const char* query;
        std::string zip;
    };
    // Text opening with a nonzero number also fills the zip: "-12 Elm" does, while "00000" and
    // "KPHX" leave it empty. The zip keeps the trimmed text with its blanks, and the query turns a
    // blank or comma into a plus, so ", " gives two.
    const Case cases[] = {
        {"85048", "85048", "85048"},
        {"Phoenix, AZ", "Phoenix++AZ", ""},
        {"  85048 Main St \t", "85048+Main+St", "85048 Main St"},
        {"00000", "00000", ""},
        {"0", "0", ""},
        {"-12 Elm", "-12+Elm", "-12 Elm"},
        {"KPHX", "KPHX", ""},
        {"United Kingdom", "United+Kingdom", ""},
        {"", "", ""},
        // 79 characters, digits first: Zip holds 19 of them.
        {std::string(79, '9'), nullptr, std::string(19, '9')},
    };
    for (const Case& c : cases) {
        Reset_records();
        // Old values are planted so that the checks below prove the clearing.
        Shown_location.Home_flag = 1;
        Shown_location.City = "Old";
        Shown_location.State = "OS";
        Shown_location.Zip = "11111";
        Home.Search_location = c.typed;
        Start_location_search();
        // A null query expects the text unchanged, as digits need no encoding.
        EXPECT_EQ(Home.Search_location, c.query ? std::string(c.query) : c.typed) << c.typed;
        EXPECT_EQ(Shown_location.Zip, c.zip) << c.typed;
        EXPECT_EQ(Shown_location.City, "");
        EXPECT_EQ(Shown_location.State, "");
        EXPECT_EQ(Shown_location.Home_flag, 0);
        EXPECT_EQ(Flags.Find_location_flag, 1);
        EXPECT_EQ(Flags.Search_location_flag, 1);
    }
}

TEST_F(Location, AddressOfASearchedZipIsReadyForAfterTheSearch) {
    Home.Search_location = "85048";
    Start_location_search();
    EXPECT_EQ(Home.Metar_str,
              "http://feed.test/auto/tessaly/85048?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly");
    EXPECT_EQ(Search_address(),
              "http://feed.test/cgi-bin/findweather/getForecast?brand=tessaly&query=85048");
}

TEST_F(Location, AnyCharactersStayWithinTheRequest) {
    // Byte E9 is a Latin-1 é and goes out as its UTF-8 pair C3 A9.
    Home.Search_location = "Caf\xe9 \x01\"x\"#&?%/";
    Start_location_search();
    EXPECT_EQ(Search_address(), "http://feed.test/cgi-bin/findweather/getForecast?brand=tessaly&"
                                "query=Caf%C3%A9+%01%22x%22%23%26%3F%25%2F");
}

TEST_F(Location, GoingHomeRestoresTheSettingsLocation) {
    Home.Local_city = "Port_Alder";
    Home.Local_state = "WA";
    Home.Local_zip = "";
    Home.Local_international = "";
    Home.Local_lat = 48.1f;
    Home.Local_lon = -122.7f;
    Shown_location.City = "Alderwick_Cross";
    Shown_location.International = "03657";
    // Starts as if a search were under way, with another place on display.
    Shown_location.Home_flag = 0;
    Flags.Search_location_flag = 1;
    Flags.Find_location_flag = 1;
    Take_home_location();
    EXPECT_EQ(Shown_location.Home_flag, 1);
    EXPECT_EQ(Flags.Search_location_flag, 0) << "a pending search would replace home again";
    EXPECT_EQ(Flags.Find_location_flag, 0) << "a late search answer would look its place up";
    EXPECT_EQ(Shown_location.City, "Port_Alder");
    EXPECT_EQ(Shown_location.State, "WA");
    EXPECT_EQ(Shown_location.International, "");
    EXPECT_FLOAT_EQ(Shown_location.Lat, 48.1f);
    EXPECT_FLOAT_EQ(Shown_location.Lon, -122.7f);
    EXPECT_EQ(Home.Metar_str,
              "http://feed.test/auto/tessaly/WA/Port_Alder.html?METAR=1&PWS=1&almanac=1&5DayFct=1&"
              "client=tessaly");
}
