// Favourite addresses: built from the location on display and the station,
// and read back when the favourite is chosen.
#include <gtest/gtest.h>

#include <string>

#include "store/favourite_address.h"

namespace {

struct Round_trip_case {
    const char* what;
    Favourite_place place;
    const char* id;
    const char* path;  // what Favourite_path gives
    const char* zip;
    const char* state;
    const char* city;  // blanks come back as underscores
    const char* international;
    const char* station;  // what Favourite_station reads back
};

const Round_trip_case Round_trips[] = {
    {"ZIP, personal station", {"85377", "", "", ""}, "KAZCOPPE3",
     "auto/tessaly/85377?PWS=1&PWSSTATION=KAZCOPPE3", "85377", "", "", "", "KAZCOPPE3"},
    {"ZIP, airport", {"85377", "AZ", "Copper Mesa", ""}, "KCMZ",
     "auto/tessaly/85377?METAR=1&STATION=KCMZ", "85377", "", "", "", "KCMZ"},
    {"city with a blank", {"", "AZ", "Copper Mesa", ""}, "KAZCOPPE1",
     "auto/tessaly/AZ/Copper_Mesa.html?PWS=1&PWSSTATION=KAZCOPPE1", "", "AZ", "Copper_Mesa", "",
     "KAZCOPPE1"},
    {"city, airport", {"", "WA", "Port Alder", ""}, "KPAQ",
     "auto/tessaly/WA/Port_Alder.html?METAR=1&STATION=KPAQ", "", "WA", "Port_Alder", "", "KPAQ"},
    {"international, personal station", {"", "", "", "03657"}, "IALDERW2",
     "auto/tessaly/global/stations/03657.html?PWS=1&PWSSTATION=IALDERW2", "", "", "", "03657",
     "IALDERW2"},
    {"international airport: no station in the address", {"", "", "", "03657"}, "EGWX",
     "auto/tessaly/global/stations/03657.html?METAR=1", "", "", "", "03657", ""},
    {"bytes that would end a value are encoded", {"", "AZ", "Z\xFCrich", ""}, "K&X=1?#",
     "auto/tessaly/AZ/Z%C3%BCrich.html?PWS=1&PWSSTATION=K%26X%3D1%3F%23", "", "AZ",
     "Z\xC3\xBCrich", "", "K&X=1?#"},
};

TEST(FavouriteAddress, EachFormRoundTrips) {
    for (const Round_trip_case& c : Round_trips) {
        SCOPED_TRACE(c.what);
        const std::string path = Favourite_path(c.place, c.id);
        EXPECT_EQ(path, c.path);
        // Saved with another server and port than the one in use now.
        const std::string address = "http://127.0.0.1:40111/" + path;
        Favourite_location read;
        ASSERT_TRUE(Read_favourite_location(address, read));
        EXPECT_EQ(read.zip, c.zip);
        EXPECT_EQ(read.state, c.state);
        EXPECT_EQ(read.city, c.city);
        EXPECT_EQ(read.international, c.international);
        EXPECT_EQ(Favourite_station(address), c.station);
    }
}

TEST(FavouriteAddress, AnAirportIsFourCharactersLong) {
    EXPECT_TRUE(Is_airport_id("KCMZ"));
    EXPECT_TRUE(Is_airport_id("----"));
    EXPECT_FALSE(Is_airport_id("KCM"));
    EXPECT_FALSE(Is_airport_id("KAZCOPPE1"));
}

TEST(FavouriteAddress, NoFormOrNoStationBuildsNothing) {
    EXPECT_EQ(Favourite_path({"", "", "", ""}, "KCMZ"), "");
    EXPECT_EQ(Favourite_path({"", "AZ", "", ""}, "KCMZ"), "") << "a state without a city";
    EXPECT_EQ(Favourite_path({"85377", "", "", ""}, ""), "");
    EXPECT_FALSE(Has_favourite_form({"", "", "Copper Mesa", ""}));
    EXPECT_TRUE(Has_favourite_form({"", "", "", "03657"}));
}

TEST(FavouriteAddress, AddressesThatDoNotReadChangeNothing) {
    const char* bad[] = {
        "",
        "auto/tessaly/85377?PWS=1",                       // no server
        "http://feed/other/85377?PWS=1",                  // not a feed address
        "http://feed/auto/tessaly/?PWS=1",                // no place
        "http://feed/auto/tessaly/AZ/?PWS=1",             // no city
        "http://feed/auto/tessaly/global/stations/03657",  // no ".html"
        "http://feed/auto/tessaly/85%G7?PWS=1",           // a broken escape
        "http://feed/auto/tessaly/85%0",                  // an escape cut short
        "http://feed/auto/tessaly/AZ/a/b.html",           // too many parts
    };
    for (const char* address : bad) {
        Favourite_location read;
        read.zip = "keep";
        EXPECT_FALSE(Read_favourite_location(address, read)) << address;
        EXPECT_EQ(read.zip, "keep") << address;
    }
    // A city of 200 bytes does not fit City: nothing is read, nothing written past it.
    Favourite_location read;
    EXPECT_FALSE(Read_favourite_location("http://f/auto/tessaly/AZ/" + std::string(200, 'x') + ".html", read));
}

// A favourite's state is read as two characters, its ZIP code and station
// number as five: longer values give their first characters.
TEST(FavouriteAddress, StateZipAndStationNumberKeepTheirWidths) {
    const struct {
        const char* path;
        const char* zip;
        const char* state;
        const char* city;
        const char* international;
    } cases[] = {
        {"85377?PWS=1", "85377", "", "", ""},
        {"853771?PWS=1", "85377", "", "", ""},
        {"85377-1234?METAR=1", "85377", "", "", ""},
        {"123456789012345678901?PWS=1", "12345", "", "", ""},
        {"AZ/Copper_Mesa.html", "", "AZ", "Copper_Mesa", ""},
        {"AZX/Copper_Mesa.html", "", "AZ", "Copper_Mesa", ""},
        {"A/Copper_Mesa.html", "", "A", "Copper_Mesa", ""},
        {"S%C3%A3o/Jos%C3%A9.html", "", "S\xC3\xA3", "Jos\xC3\xA9", ""},  // characters, not bytes
        {"global/stations/03657.html?METAR=1", "", "", "", "03657"},
        {"global/stations/036571.html?METAR=1", "", "", "", "03657"},
    };
    for (const auto& c : cases) {
        Favourite_location read;
        ASSERT_TRUE(Read_favourite_location(std::string("http://f/auto/tessaly/") + c.path, read))
            << c.path;
        EXPECT_EQ(read.zip, c.zip) << c.path;
        EXPECT_EQ(read.state, c.state) << c.path;
        EXPECT_EQ(read.city, c.city) << c.path;
        EXPECT_EQ(read.international, c.international) << c.path;
    }
}

// A favourite's city reads back whole at the 79 bytes of the location's city
// field; one byte more and the address does not read, since a cut city would
// be another place. A station id comes back whole at the 19 bytes a station
// record keeps and past them.
TEST(FavouriteAddress, CityAndStationReadBackUpToTheirLimits) {
    for (const std::size_t length : {79, 80}) {
        SCOPED_TRACE("city of " + std::to_string(length) + " bytes");
        const std::string city(length, 'x');
        const std::string address =
            "http://f/" + Favourite_path({"", "AZ", city, ""}, "KAZCOPPE3");
        const bool fits = length == 79;
        Favourite_location read;
        EXPECT_EQ(Read_favourite_location(address, read), fits);
        EXPECT_EQ(read.city.str(), fits ? city : "");
        EXPECT_EQ(Favourite_station(address), "KAZCOPPE3");
    }
    for (const std::size_t length : {19, 20}) {
        const std::string id(length, 'K');
        EXPECT_EQ(Favourite_station("http://f/" + Favourite_path({"85377", "", "", ""}, id)), id)
            << "station id of " << length << " bytes";
    }
}

TEST(FavouriteAddress, HtmlIsRemovedOnlyWhenThere) {
    Favourite_location read;
    ASSERT_TRUE(Read_favourite_location("http://f/auto/tessaly/AZ/Copper_Mesa?PWS=1", read));
    EXPECT_EQ(read.city, "Copper_Mesa");
    ASSERT_TRUE(Read_favourite_location("https://f/auto/tessaly/AZ/Mesa.html", read));
    EXPECT_EQ(read.city, "Mesa");
}

TEST(FavouriteAddress, StationIsTheWholeParameterValue) {
    EXPECT_EQ(Favourite_station("http://f/auto/tessaly/1?METAR=1&STATION=KCMZ&x=1"), "KCMZ");
    EXPECT_EQ(Favourite_station("http://f/auto/tessaly/1?PWS=1&PWSSTATION=KAZ1"), "KAZ1");
    EXPECT_EQ(Favourite_airport("http://f/auto/tessaly/1?PWS=1&PWSSTATION=KAZ1"), "");
    EXPECT_EQ(Favourite_station("http://f/auto/tessaly/1?XSTATION=KAZ1"), "");
    EXPECT_EQ(Favourite_station("http://f/auto/tessaly/1"), "");
}

}  // namespace
