/*
 * Checks how a search answer listing several places becomes rows for display, and how picking one
 * of them fills the shown location. Each test gives list text to Feed_text_lines; Texts reads the
 * whole list through Read_list_entries, while Choose takes one place by its DB number through
 * Take_list_place. A choice reports its result in the returned List_choice and in the shared
 * records Shown_location, Home and Flags. SetUp resets these before each test, so no test depends
 * on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/config.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/search_list.h"

namespace {

// The shape of the service's answer for a search that matched three places.
const char* const Three_places =
    "RESULTS=list\n"
    "DB.0.city.underscore=Port_Alder\n"
    "DB.0.city=Port_Alder\n"
    "DB.0.state=WA\n"
    "DB.0.country=US\n"
    "DB.0.zip=98368\n"
    "DB.0.wmo=99999\n"
    "DB.1.city.underscore=Alder_Creek\n"
    "DB.1.city=Alder_Creek\n"
    "DB.1.state=NV\n"
    "DB.1.country=US\n"
    "DB.1.zip=00000\n"
    "DB.1.wmo=99999\n"
    "DB.2.city.underscore=Alderwick_Cross\n"
    "DB.2.city=Alderwick_Cross\n"
    "DB.2.country=UK\n"
    "DB.2.zip=00000\n"
    "DB.2.wmo=03657\n";

// Builds the expected row with left-aligned columns of 30, 3 and 3 characters, so WA becomes "WA"
// and one blank. The widths are minimums: a longer city is not cut but pushes the other columns
// right.
std::string Row(const char* city, const char* state, const char* country) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%-30s%-3s%-3s", city, state, country);
    return buf;
}

// Collects the row texts and checks on the way that each entry's value is its position, counted
// from 0.
std::vector<std::string> Texts(const char* list) {
    Feed_text_lines lines(list);
    std::vector<std::string> out;
    int expected_value = 0;
    for (const List_entry& e : Read_list_entries(lines)) {
        EXPECT_EQ(e.value, expected_value++) << e.text;
        out.push_back(e.text);
    }
    return out;
}

class Search_list : public testing::Test {
protected:
    // The server and sponsor code reappear in the expected addresses. The text "previous" in
    // Metar_str shows whether a choice rebuilt the address or left it alone.
    void SetUp() override {
        Reset_records();
        Config.Feed_server = "http://feed.test";
        Config.Sponsor_code = "tessaly";
        Home.Metar_str = "previous";
    }
    // Starts a new reader for each call, so every choice searches the list from its first line.
    List_choice Choose(const char* list, int index) {
        Feed_text_lines lines(list);
        return Take_list_place(lines, index);
    }
};

}  // namespace

TEST_F(Search_list, EntriesShowCityStateAndCountryInColumns) {
    EXPECT_EQ(Texts(Three_places),
              (std::vector<std::string>{Row("Port Alder", "WA", "US"), Row("Alder Creek", "NV", "US"),
                                        Row("Alderwick Cross", "--", "UK")}));
}

// The country line completes an entry: without it a place gives no row. A missing city then shows
// as blanks and a missing state as two dashes, even when the place before had both.
TEST_F(Search_list, MissingOrUnreadableLinesNeverBorrowFromAnotherPlace) {
    struct Case {
        const char* what;
        const char* list;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"no city line", "DB.0.city.underscore=Ayr\nDB.0.state=SC\nDB.0.country=UK\n"
                         "DB.1.state=ME\nDB.1.country=US\n",
         {Row("Ayr", "SC", "UK"), Row("", "ME", "US")}},
        {"no state line after a place that had one",
         "DB.0.city.underscore=Ayr\nDB.0.state=SC\nDB.0.country=UK\n"
         "DB.1.city.underscore=Oban\nDB.1.country=UK\n",
         {Row("Ayr", "SC", "UK"), Row("Oban", "--", "UK")}},
        {"values missing after the =", "DB.0.city.underscore=\nDB.0.state=\nDB.0.country=  \n",
         {Row("", "--", "--")}},
        {"a key not at the line start", "junk DB.0.city.underscore=Ayr\nDB.0.country=UK\n",
         {Row("", "--", "UK")}},
        {"no country line: no entry", "DB.0.city.underscore=Ayr\nDB.0.state=SC\n", {}},
        {"empty file", "", {}},
        {"CR LF line ends", "DB.0.city.underscore=Ayr\r\nDB.0.state=SC\r\nDB.0.country=UK\r\n",
         {Row("Ayr", "SC", "UK")}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(c.list), c.rows) << c.what;
}

TEST_F(Search_list, AThousandPlacesAndOverlongLinesAreRead) {
    std::string list = "RESULTS=list\n";
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        list += "DB." + n + ".city.underscore=Town_" + n + "\nDB." + n + ".state=KS\nDB." + n +
                ".country=US\n";
    }
    // The key takes 24 characters, so the line has 524 and is read in pieces of 199, 199 and 126.
    // The later pieces hold only x and match no key.
    list += "DB.1000.city.underscore=" + std::string(500, 'x') + "\nDB.1000.country=US\n";
    const std::vector<std::string> rows = Texts(list.c_str());
    // Stops the test on a wrong count, because the checks below index up to row 1000.
    ASSERT_EQ(rows.size(), 1001u);
    EXPECT_EQ(rows[999], Row("Town 999", "KS", "US"));
    // The long line is read in 199-byte pieces: the city is its first piece.
    EXPECT_EQ(rows[1000], Row(std::string(199 - 24, 'x').c_str(), "--", "US"));
}

// The three places lead to three address forms: by ZIP code, by state and city, and by station
// number. Zip 00000 and wmo 99999 count as no value, so place 1 ends with both fields empty and
// falls back to its state and city.
TEST_F(Search_list, ChoosingAPlaceFillsTheLocationAndRebuildsTheAddress) {
    struct Case {
        int index;
        const char *city, *state, *country, *zip, *international, *address;
    };
    const Case cases[] = {
        {0, "Port_Alder", "WA", "US", "98368", "",
         "http://feed.test/auto/tessaly/98368?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly"},
        {1, "Alder_Creek", "NV", "US", "", "",
         "http://feed.test/auto/tessaly/NV/Alder_Creek.html?METAR=1&PWS=1&almanac=1&5DayFct=1&"
         "client=tessaly"},
        {2, "Alderwick_Cross", "", "UK", "", "03657",
         "http://feed.test/auto/tessaly/global/stations/03657.html?METAR=1&PWS=1&5DayFct=1&"
         "client=tessaly"},
    };
    for (const Case& c : cases) {
        // Resetting in every round keeps the flag and fields of the case before from satisfying
        // the checks of this one.
        Reset_records();
        Home.Metar_str = "previous";
        Shown_location.State = "XX";  // left from an earlier place
        const List_choice choice = Choose(Three_places, c.index);
        EXPECT_TRUE(choice.request_download);
        EXPECT_EQ(Shown_location.City, c.city);
        EXPECT_EQ(Shown_location.State, c.state);
        EXPECT_EQ(Shown_location.Country, c.country);
        EXPECT_EQ(Shown_location.Zip, c.zip);
        EXPECT_EQ(Shown_location.International, c.international);
        EXPECT_EQ(Home.Metar_str, c.address);
        EXPECT_EQ(Flags.Find_location_flag, 1);
    }
}

// Place 2 lists city, country, zip and wmo, and the shown fields keep that order.
TEST_F(Search_list, SettingsFieldsFollowTheLinesInOrder) {
    const List_choice choice = Choose(Three_places, 2);
    ASSERT_EQ(choice.shown.size(), 3u);
    EXPECT_EQ(choice.shown[0].field, Location_field::City);
    EXPECT_EQ(choice.shown[0].text, "Alderwick_Cross");
    // The country line empties State without showing it.
    EXPECT_EQ(choice.shown[1].field, Location_field::Zip);
    // Zip 00000 still produces an entry, with empty text.
    EXPECT_EQ(choice.shown[1].text, "");
    EXPECT_EQ(choice.shown[2].field, Location_field::International);
    EXPECT_EQ(choice.shown[2].text, "03657");
}

// Zip 00000 and wmo 99999 leave neither a ZIP code nor a station to build an address from, so the
// address becomes a new query for city and country.
TEST_F(Search_list, APlaceKnownOnlyByCityAndCountryIsSearchedAgain) {
    const char* list =
        "DB.0.city=Penhallow_Quay\nDB.0.country=UK\nDB.0.zip=00000\nDB.0.wmo=99999\n";
    // Cleared first, so that the 1 checked below must come from the choice.
    Flags.New_location_flag = 0;
    EXPECT_TRUE(Choose(list, 0).request_download);
    EXPECT_EQ(Home.Metar_str,
              "http://feed.test/cgi-bin/findweather/getForecast?brand=tessaly&query=Penhallow_Quay,UK");
    EXPECT_EQ(Flags.New_location_flag, 1);
}

// The state line comes first and the CA country line then empties it. The zip line follows the
// country line, so its code stays.
TEST_F(Search_list, ALaterZipLineGivesAPlaceAbroadItsCode) {
    Choose("DB.0.city=Ayr\nDB.0.state=SC\nDB.0.country=CA\nDB.0.zip=K1A0B1\nDB.0.wmo=71628\n", 0);
    EXPECT_EQ(Shown_location.State, "");
    EXPECT_EQ(Shown_location.Zip, "K1A0B1");
}

// The list ends without a wmo line for place 0. The one of place 1 must not be taken as its
// station.
TEST_F(Search_list, APlaceWithoutAStationLineIsStillShown) {
    const List_choice choice =
        Choose("DB.0.city=Port_Alder\nDB.0.state=WA\nDB.0.country=US\nDB.0.zip=98368\n"
               "DB.1.city=Other\nDB.1.wmo=12345\n",
               0);
    EXPECT_TRUE(choice.request_download);
    EXPECT_EQ(Shown_location.City, "Port_Alder");
    EXPECT_EQ(Shown_location.International, "");
    EXPECT_EQ(Home.Metar_str,
              "http://feed.test/auto/tessaly/98368?METAR=1&PWS=1&almanac=1&5DayFct=1&client=tessaly");
}

// The wmo line closes the place, so the second city line for the same index is not read.
TEST_F(Search_list, ReadingStopsAtTheStationLine) {
    Choose("DB.0.city=Ayr\nDB.0.wmo=03001\nDB.0.city=Later\n", 0);
    EXPECT_EQ(Shown_location.City, "Ayr");
}

// The list holds places 0 to 2, so index 7 matches no line: no download is asked for and the
// records keep their values.
TEST_F(Search_list, AnIndexWithoutLinesChangesNothing) {
    Shown_location.City = "Home";
    const List_choice choice = Choose(Three_places, 7);
    EXPECT_FALSE(choice.request_download);
    EXPECT_TRUE(choice.shown.empty());
    EXPECT_EQ(Shown_location.City, "Home");
    EXPECT_EQ(Home.Metar_str, "previous");
    EXPECT_EQ(Flags.Find_location_flag, 0);
}

// The city line has 160 characters and fits one 199-byte piece, so the cut to 79 comes from the
// field and not from the reading. Country keeps 3 characters and International 19.
TEST_F(Search_list, LongValuesAreCutToTheirFields) {
    const std::string city(150, 'c');
    const std::string list = "DB.0.city=" + city + "\nDB.0.country=GBRX\nDB.0.wmo=" +
                             std::string(40, '7') + "\n";
    Choose(list.c_str(), 0);
    EXPECT_EQ(Shown_location.City, std::string(79, 'c'));
    EXPECT_EQ(Shown_location.Country, "GBR");
    EXPECT_EQ(Shown_location.International, std::string(19, '7'));
}
