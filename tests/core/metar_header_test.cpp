// The feed header: the place the feed describes. Every header value of whole
// feeds is checked by the golden files (metar_golden_test.cpp).
#include <gmock/gmock.h>

#include "metar_test_support.h"

namespace {

struct Header_value_case {
    const char* line;
    const char* city;
    const char* state;
    const char* tzname;
};

class Header_values : public Metar_test, public ::testing::WithParamInterface<Header_value_case> {};

// How each key's value is read: the city whole and trimmed with underscores as
// blanks, the others as their first word; a key without a value changes nothing.
TEST_P(Header_values, ReadAsTheKeyWants) {
    const Header_value_case& c = GetParam();
    Shown_location.City = "Before";
    Shown_location.State = "XX";
    Shown_location.TZName = "Zone/Before";
    Parse(std::string(c.line) + "\nRADREGION:sw\n");
    EXPECT_EQ(Shown_location.City, c.city);
    EXPECT_EQ(Shown_location.State, c.state);
    EXPECT_EQ(Shown_location.TZName, c.tzname);
}

INSTANTIATE_TEST_SUITE_P(
    Metar, Header_values,
    ::testing::Values(
        Header_value_case{"City:  New_York_City \r", "New York City", "XX", "Zone/Before"},
        Header_value_case{"City:   \r", "Before", "XX", "Zone/Before"},
        Header_value_case{" City:Mesa", "Before", "XX", "Zone/Before"},
        Header_value_case{"State: NM Territory", "Before", "NM", "Zone/Before"},
        Header_value_case{"State:", "Before", "XX", "Zone/Before"},
        Header_value_case{"TZName:America/Denver extra", "Before", "XX", "America/Denver"},
        // The first key in the order City, State, Country, Lon, Lat, TZName... wins.
        Header_value_case{"TZName:Lat:12", "Before", "XX", "Zone/Before"},
        // Longer than the field: cut to fit.
        Header_value_case{"City:Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch_"
                          "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch",
                          "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch "
                          "Llanfairpwllgwyngyll",
                          "XX", "Zone/Before"}));

TEST_F(Metar_test, HeaderKeysAreIgnoredAfterRadregion) {
    const std::string feed =
        "City:Phoenix\nState:AZ\nRADREGION:sw\nState:NM\nNEXRAD:ABX\nLat:10\nLon:10\n"
        "METAR:\nStationID:KAZTEST1\nCity:Glendale\nTZName:Other\n";
    ASSERT_EQ(Parse(feed), 1);
    EXPECT_EQ(Shown_location.City, "Phoenix");
    EXPECT_EQ(Shown_location.State, "AZ");
    EXPECT_EQ(Shown_location.Nexrad, "");
    EXPECT_FLOAT_EQ(Shown_location.Lat, 0.0f);
    // The "City:" after the row start is the station's own.
    ASSERT_EQ(Conditions.No_rows, 1);
    EXPECT_EQ(Conditions.MesoData[1].city, "Glendale");
    EXPECT_FALSE(actions.Called("Show_settings_city(Glendale)"));
}

TEST_F(Metar_test, EmptyRegionStillEndsTheHeader) {
    Shown_location.Radregion = "sw";
    EXPECT_EQ(Parse("City:Phoenix\nRADREGION:\r\nMETAR:\nIcon:clear\n"), 1);
    EXPECT_EQ(Shown_location.Radregion, "");
    EXPECT_EQ(Conditions.Cicon, "clear");
}

TEST_F(Metar_test, LookupAlsoEndsAtAnEmptyRegion) {
    Flags.Find_location_flag = 1;
    EXPECT_EQ(Parse("City:Phoenix\nRADREGION:\nMETAR:\n"), 0);
    EXPECT_TRUE(actions.Called("Get_metar_string"));
}

struct Coordinate_case {
    int lock;
    int home;
    float lat_before, lon_before;
    float lat_after, lon_after;
    bool fields_shown;
};

class Header_coordinates : public Metar_test,
                           public ::testing::WithParamInterface<Coordinate_case> {};

TEST_P(Header_coordinates, FollowLockAndHome) {
    const Coordinate_case& c = GetParam();
    Shown_location.Lock_lon_lat = c.lock;
    Shown_location.Home_flag = c.home;
    Shown_location.Lat = c.lat_before;
    Shown_location.Lon = c.lon_before;
    Parse("City:Phoenix\nLon:-112.01\nLat:0\nRADREGION:sw\n");
    EXPECT_FLOAT_EQ(Shown_location.Lat, c.lat_after);
    EXPECT_FLOAT_EQ(Shown_location.Lon, c.lon_after);
    EXPECT_EQ(actions.Called("Show_settings_lon"), c.fields_shown);
    EXPECT_EQ(actions.Called("Show_settings_lat"), c.fields_shown);
}

INSTANTIATE_TEST_SUITE_P(
    Metar, Header_coordinates,
    ::testing::Values(
        // Locked: nothing changes, not even a zero.
        Coordinate_case{1, 1, 40.0f, -105.0f, 40.0f, -105.0f, false},
        Coordinate_case{1, 0, 40.0f, -105.0f, 40.0f, -105.0f, false},
        Coordinate_case{1, 0, 0.0f, 0.0f, 0.0f, 0.0f, false},
        // Home location: the settings' non-zero coordinates win; zeros are filled in.
        Coordinate_case{0, 1, 40.0f, -105.0f, 40.0f, -105.0f, true},
        Coordinate_case{0, 1, 0.0f, 0.0f, 0.0f, -112.01f, true},
        // Another place: the feed's coordinates are taken.
        Coordinate_case{0, 0, 40.0f, -105.0f, 0.0f, -112.01f, true}));

TEST_F(Metar_test, CoordinateAnywhereInTheLineReadFromItsFifthByte) {
    Parse("xLon:5\nLat: 33.5\nRADREGION:sw\n");
    // "xLon:5" is read from "n:5": no number, so 0.
    EXPECT_FLOAT_EQ(Shown_location.Lon, 0.0f);
    EXPECT_FLOAT_EQ(Shown_location.Lat, 33.5f);
}

TEST_F(Metar_test, CoordinateThatIsNotFiniteIsIgnored) {
    Shown_location.Lat = 33.0f;
    Shown_location.Lon = -112.0f;
    Parse("Lat:nan\nLon:1e999\nRADREGION:sw\n");
    EXPECT_FLOAT_EQ(Shown_location.Lat, 33.0f);
    EXPECT_FLOAT_EQ(Shown_location.Lon, -112.0f);
}

}  // namespace
