// The home feed's other answers: error pages, a search list, the answer to a
// location lookup, and no feed at all.
#include <gmock/gmock.h>

#include "metar_test_support.h"

using ::testing::ElementsAre;

namespace {

// Gives the parser answers that are not an ordinary home feed and compares its result, the
// pop-ups, the flags and the recorded actions. The result is -1 for an error page, 1 when
// conditions were read, and 0 for a search list, a lookup, a feed that ends early or a missing
// file. Find_location_flag and Search_location_flag must be set before the parse, since the same
// text can mean different things with and without a lookup. What each answer leaves untouched
// matters as much as what it changes.
struct Error_page_case {
    const char* line;
    bool looking_up;
    const char* title;  // nullptr: not an error page
    const char* text;
};

class Error_pages : public Metar_test, public ::testing::WithParamInterface<Error_page_case> {};

TEST_P(Error_pages, ShowThePopUpAndGoHome) {
    const Error_page_case& c = GetParam();
    Flags.Find_location_flag = c.looking_up;
    Shown_location.City = "Tempe";
    // The line stands inside the header. An error page must stop the parse there, while ordinary
    // text lets it go on through "RADREGION:" and "METAR:" to a result of 1.
    int result = Parse(std::string("City:Mesa\n") + c.line + "\nRADREGION:sw\nMETAR:\n");
    // Leaving here also keeps the null title and text away from the string comparisons below.
    if (!c.title) {
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(popups.shown.empty());
        EXPECT_FALSE(actions.Called("Go_home_function"));
        return;
    }
    EXPECT_EQ(result, -1);
    // An ASSERT, because the next lines read element 0, which does not exist when no pop-up was
    // shown.
    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].kind, "message");
    EXPECT_EQ(popups.shown[0].title, c.title);
    EXPECT_EQ(popups.shown[0].text, c.text);
    // The failed lookup is over, so the next feed is not taken for its answer.
    EXPECT_EQ(Flags.Find_location_flag, 0);
    // The parse ends at the page: nothing after it is read or refreshed.
    EXPECT_EQ(actions.calls.back(), "Go_home_function");
    EXPECT_FALSE(actions.Called("Show_almanac"));
    EXPECT_FALSE(actions.Called("Update_meso_table"));
    EXPECT_EQ(Shown_location.Radregion, "");
}

// The "Internal Server Error" heading counts with and without a lookup. The other three texts
// could stand in a normal feed, so they count only during a lookup.
INSTANTIATE_TEST_SUITE_P(
    Metar, Error_pages,
    ::testing::Values(
        Error_page_case{"Sorry, city not found", true, "City Error",
                        "Location not found. Select another city..."},
        Error_page_case{"<a href=\"/Region/AZ\">", true, "Region Error",
                        "Location not specific enough for search. Select a specific city..."},
        Error_page_case{"<h1>Internal Server Error</h1>", true, "Server Error",
                        "Server Error. Please try again later..."},
        Error_page_case{"<h1>Internal Server Error</h1>", false, "Server Error",
                        "Server Error. Please try again later..."},
        Error_page_case{"The page cannot be displayed", true, "Server Error",
                        "Server Error. Please try again later..."},
        // Outside a lookup these are ordinary text.
        Error_page_case{"Sorry, city not found", false, nullptr, nullptr},
        Error_page_case{"<a href=\"/Region/AZ\">", false, nullptr, nullptr},
        Error_page_case{"The page cannot be displayed", false, nullptr, nullptr}));

TEST_F(Metar_test, ServerErrorPageFromAFile) {
    EXPECT_EQ(Process_metar_file(Fixture_path("feeds/server_error.txt").c_str(), Test_now, actions), -1);
    EXPECT_EQ(popups.titles(), std::vector<std::string>{"Server Error"});
    // Here the page comes after the header, so the city and the region were already shown. They
    // are not taken back; only the steps that would follow are left out.
    EXPECT_THAT(actions.calls, ElementsAre("Show_settings_city(Phoenix)", "Show_radar_region(sw)",
                                           "Go_home_function"));
}

TEST_F(Metar_test, SearchListGoesToTheListWindow) {
    Flags.Search_location_flag = 1;
    Flags.Find_location_flag = 1;
    EXPECT_EQ(Parse(Read_fixture("feeds/search_list.txt")), 0);
    EXPECT_THAT(actions.calls, ElementsAre("Generate_list_data"));
    EXPECT_TRUE(popups.shown.empty());
    // The list window and the next download still need both.
    EXPECT_EQ(Flags.Search_location_flag, 1);
    EXPECT_EQ(Flags.Find_location_flag, 1);
}

TEST_F(Metar_test, LookupTakesThePlaceAndFetchesAgain) {
    Flags.Find_location_flag = 1;
    // The same two flags as for the search list: the feed's text decides whether it is a list or a
    // place.
    Flags.Search_location_flag = 1;
    Shown_location.City = "Tempe";
    const std::string feed =
        "City:San_Luis_Obispo\nState:CA\nLon:-120.66\nLat:35.28\nRADREGION:ws\n"
        "METAR:\nStation:KSBP\nTempF:60\n";
    EXPECT_EQ(Parse(feed), 0);
    EXPECT_EQ(Shown_location.City, "San Luis Obispo");
    EXPECT_EQ(Shown_location.State, "CA");
    EXPECT_FLOAT_EQ(Shown_location.Lat, 35.28f);
    EXPECT_EQ(Shown_location.Radregion, "ws");
    // This must be cleared, or the feed fetched by Get_metar_string would be taken for another
    // lookup and fetched yet again.
    EXPECT_EQ(Flags.Find_location_flag, 0);
    EXPECT_EQ(Flags.Search_location_flag, 1);
    // The lookup ends with the header, so the KSBP block in this answer opens no row.
    EXPECT_EQ(Conditions.No_rows, 0);
    // Coordinates are printed from floats, which is why -120.66 appears as -120.660004. The old
    // warnings are cleared before the new place's feed is fetched.
    EXPECT_THAT(actions.calls,
                ElementsAre("Show_settings_city(San Luis Obispo)", "Show_settings_state(CA)",
                            "Show_settings_lon(-120.660004)", "Show_settings_lat(35.279999)",
                            "Show_radar_region(ws)", "Clear_warning_and_alarm_flags",
                            "Get_metar_string", "Update_all", "Alarm_update"));
}

TEST_F(Metar_test, WithoutLookupTheHeaderOnlyFillsTheLocation) {
    EXPECT_EQ(Parse("City:Mesa\nRADREGION:sw\nMETAR:\n"), 1);
    EXPECT_FALSE(actions.Called("Get_metar_string"));
    EXPECT_FALSE(actions.Called("Update_all"));
}

TEST_F(Metar_test, FeedWithoutConditionsRefreshesNothingAndEndsTheSearch) {
    Flags.Search_location_flag = 1;
    Flags.Find_location_flag = 1;
    Conditions.MesoData[1].id = "KPHX";
    Conditions.No_rows = 1;
    // Truncated before "METAR:" (and before "RADREGION:", so no lookup).
    EXPECT_EQ(Parse("City:Mesa\nState:AZ\nLon:-11"), 0);
    EXPECT_EQ(Flags.Search_location_flag, 0);
    EXPECT_EQ(Flags.Find_location_flag, 1);
    // Only the row count is reset. The old row keeps its contents, so code that reads the table
    // must go by No_rows.
    EXPECT_EQ(Conditions.No_rows, 0);
    EXPECT_EQ(Conditions.MesoData[1].id, "KPHX");
    // Show_almanac is the only end step that runs; the icons, the table and the station list are
    // left alone.
    EXPECT_THAT(actions.calls, ElementsAre("Show_settings_city(Mesa)", "Show_settings_state(AZ)",
                                           "Show_settings_lon(-11.000000)", "Show_almanac"));
}

TEST_F(Metar_test, MissingFileChangesNothing) {
    Conditions.No_rows = 3;
    Conditions.Cicon = "rain";
    Conditions.Ficon[2] = "snow";
    const std::string path = Fixture_path("feeds/no_such_file.txt");
    // The result is the same 0 as for a feed without conditions, but here the row count survives
    // too: when no file can be opened, the old readings stay on show.
    EXPECT_EQ(Process_metar_file(path.c_str(), Test_now, actions), 0);
    EXPECT_EQ(Conditions.No_rows, 3);
    EXPECT_EQ(Conditions.Cicon, "rain");
    EXPECT_EQ(Conditions.Ficon[2], "snow");
    EXPECT_TRUE(actions.calls.empty());
}

}  // namespace
