/*
 * Checks how the place on display becomes a feed address. Get_metar_string reads Shown_location
 * and the sponsor code and leaves its result in Home.Metar_str, while Take_location_settings trims
 * typed fields, stores them and ends with the same address refreshed. Request_safe and
 * Feed_address are tried on finished paths. The records are globals, so a test sets the fields it
 * depends on before each call.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/url_value.h"
#include "location_fixture.h"

TEST_F(Location, AddressRulesInOrder) {
    struct Case {
        const char *zip, *city, *state, *international, *country;
        const char* address;
    };
    // The first row has a zip as well as a city and state, and the zip decides. City with state,
    // station number, and city with country follow. The last row has a city alone, which is too
    // little for an address, so the earlier text stays. The station address carries no almanac
    // parameter, unlike the zip and city ones.
    const Case cases[] = {
        {"85048", "Phoenix", "AZ", "", "",
         "http://feed.test/auto/tessaly/85048?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly"},
        {"", "New York", "NY", "", "",
         "http://feed.test/auto/tessaly/NY/New_York.html?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly"},
        {"", "", "", "03772", "",
         "http://feed.test/auto/tessaly/global/stations/03772.html?METAR=1&PWS=1&5DayFct=1&client=tessaly"},
        {"", "Paris", "", "", "FR",
         "http://feed.test/cgi-bin/findweather/getForecast?brand=tessaly&query=Paris,FR"},
        {"", "Paris", "", "", "", "previous"},
    };
    for (const Case& c : cases) {
        // Put back for each row, or the last one would see the address of the row before it.
        Home.Metar_str = "previous";
        Shown_location.Zip = c.zip;
        Shown_location.City = c.city;
        Shown_location.State = c.state;
        Shown_location.International = c.international;
        Shown_location.Country = c.country;
        Get_metar_string();
        EXPECT_EQ(Home.Metar_str, c.address) << c.city << c.zip << c.international;
    }
}

TEST_F(Location, CityCountrySearchMarksANewLocation) {
    Shown_location.City = "Paris";
    Shown_location.Country = "FR";
    // Lowered first, so the 1 below can only come from the call.
    Flags.New_location_flag = 0;
    Get_metar_string();
    EXPECT_EQ(Flags.New_location_flag, 1);
}

// Each value stays one value: nothing typed into a field or the sponsor file
// can end the path, start the query or a fragment, or add a parameter. Texts
// go out as UTF-8, whether stored as Latin-1 (from a feed or a Latin-1 field)
// or typed as UTF-8.
TEST_F(Location, EveryValueIsPercentEncodedOnItsOwn) {
    struct Case {
        const char *zip, *city, *state, *international, *sponsor;
        const char* address;
    };
    // Stands in for the asterisk in each expected address, which keeps the rows short. The sponsor
    // code follows it as the client value.
    const char* rest = "METAR=1&PWS=1&almanac=1&5DayFct=1&client=";
    // Byte FC alone is not UTF-8, so it is read as Latin-1 ü and becomes C3 BC. The bytes CE 91 CE
    // B8 already form UTF-8 and are encoded as they are. A slash inside a value becomes %2F, so
    // "../../x" stays one path segment.
    const Case cases[] = {
        {"85377?PROMO=RIGHT#x", "", "", "", "tessaly",
         "auto/tessaly/85377%3FPROMO%3DRIGHT%23x?*tessaly"},
        {"85 048\x01\xb0", "", "", "", "tessaly", "auto/tessaly/85%20048%01%C2%B0?*tessaly"},
        {"", "../../x?Warning=1&", "AZ", "", "tessaly",
         "auto/tessaly/AZ/..%2F..%2Fx%3FWarning%3D1%26.html?*tessaly"},
        {"", "Z\xfcrich", "a/b", "", "tessaly", "auto/tessaly/a%2Fb/Z%C3%BCrich.html?*tessaly"},
        {"", "\xce\x91\xce\xb8", "GR", "", "tessaly",
         "auto/tessaly/GR/%CE%91%CE%B8.html?*tessaly"},
        {"85377", "", "", "", "x&brand=evil#", "auto/tessaly/85377?*x%26brand%3Devil%23"},
        {"85377", "", "", "", "Plain-code_1.2~", "auto/tessaly/85377?*Plain-code_1.2~"},
        {"85377", "", "", "", "", "auto/tessaly/85377?*"},  // an empty code: an empty client
    };
    for (const Case& c : cases) {
        Shown_location.Zip = c.zip;
        Shown_location.City = c.city;
        Shown_location.State = c.state;
        Shown_location.International = c.international;
        Config.Sponsor_code = c.sponsor;
        Get_metar_string();
        std::string expected = std::string("http://feed.test/") + c.address;
        // Each row needs its asterisk: without one, find gives npos and replace throws.
        expected.replace(expected.find('*'), 1, rest);
        EXPECT_EQ(Home.Metar_str, expected) << c.zip << c.city << c.sponsor;
    }
}

TEST_F(Location, InternationalAndCountrySearchValuesAreEncodedToo) {
    Shown_location.International = "03772/../x";
    Get_metar_string();
    EXPECT_EQ(Home.Metar_str, "http://feed.test/auto/tessaly/global/stations/03772%2F..%2Fx.html?"
                         "METAR=1&PWS=1&5DayFct=1&client=tessaly");
    // Emptied so that only city and country are left to choose the second address.
    Shown_location.International.clear();
    Shown_location.City = "Saint Denis&x";
    Shown_location.Country = "FR#";
    Get_metar_string();
    EXPECT_EQ(Home.Metar_str, "http://feed.test/cgi-bin/findweather/getForecast?brand=tessaly&"
                         "query=Saint%20Denis%26x,FR%23");
}

// The last step before a path goes out: whatever byte could not stand in a
// request line is encoded, even where a caller forgot to encode a value; the
// rest, escapes already made included, goes as it is.
TEST_F(Location, FeedAddressesCarryNoByteARequestLineCannotHold) {
    struct Case {
        std::string path;
        const char* safe;
    };
    // The length 8 is given because the text holds a NUL, where a plain literal would end. Bytes
    // from 80 up are encoded one by one with no change of character set: 80 gives %80, not %C2%80.
    // Percent signs stay, so an escape made earlier is not encoded twice.
    const Case cases[] = {
        {"auto/tessaly/AZ/Copper Mesa.html?Warning=1",
         "auto/tessaly/AZ/Copper%20Mesa.html?Warning=1"},
        {std::string("a\0b\x01\t\r\n\x1f", 8), "a%00b%01%09%0D%0A%1F"},
        {"\x7f\x80\xc3\xbc\xff", "%7F%80%C3%BC%FF"},
        {"!\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~", "!\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~"},
        {"auto/tessaly/Z%C3%BCrich%20x", "auto/tessaly/Z%C3%BCrich%20x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Request_safe(c.path), c.safe) << c.safe;
        EXPECT_EQ(Feed_address(c.path), std::string("http://feed.test/") + c.safe) << c.safe;
    }
}

// Trimming has to come before the underscores, or "  New York " would become "__New_York_".
TEST_F(Location, SettingsAreTrimmedAndBlanksInTheCityBecomeUnderscores) {
    Location_fields typed;
    typed.city = "  New York ";
    typed.state = " NY ";
    const Location_fields shown = Take_location_settings(typed);
    EXPECT_EQ(Home.Local_city, "New_York");
    EXPECT_EQ(Shown_location.City, "New_York");
    EXPECT_EQ(Shown_location.State, "NY");
    EXPECT_NE(std::string(Home.Metar_str.c_str()).find("/NY/New_York.html"), std::string::npos);
    EXPECT_EQ(shown.lat, 0.0f);
}

TEST_F(Location, TypedCoordinatesWinZeroCoordinatesAreFilledIn) {
    Shown_location.Lat = 33.3f;
    Shown_location.Lon = -111.9f;
    Location_fields typed;
    typed.zip = "85048";
    Location_fields shown = Take_location_settings(typed);
    EXPECT_FLOAT_EQ(shown.lat, 33.3f) << "0/0 takes the coordinates on display";
    EXPECT_FLOAT_EQ(shown.lon, -111.9f);

    // Only 0/0 counts as not typed. With latitude 40, the longitude 0 is a real value and replaces
    // the -111.9 on display.
    typed.lat = 40.0f;
    typed.lon = 0.0f;
    shown = Take_location_settings(typed);
    EXPECT_FLOAT_EQ(Shown_location.Lat, 40.0f);
    EXPECT_FLOAT_EQ(Shown_location.Lon, 0.0f);
}
