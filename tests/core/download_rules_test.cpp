/*
 * Checks the small decisions around a download: which address to ask, where the answer is stored,
 * how much of a chunk is text, and whether the machine counts as connected. The address functions
 * take no arguments and read the global records, so their tests fill Config, Home, Shown_location
 * and Flags first. The remaining functions work on their arguments alone, apart from Marker_watch,
 * which remembers text between calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/download_rules.h"
#include "base/config.h"
#include "base/data_dirs.h"
#include "base/transfer.h"
#include "feed/location.h"
#include "feed/records.h"
#include "links/version_address.h"

using namespace std::string_view_literals;

namespace {

// The records are global and outlive a test, so they are reset before the server, sponsor and
// folder are filled in.
class Download_rules : public testing::Test {
protected:
    void SetUp() override {
        Reset_records();
        Config.Feed_server = "http://feed.test";
        Config.Sponsor_code = "tessaly";
        Dirs.Directory_data = "/data/nimbrel/data";
    }
};

}  // namespace

TEST(Chunk_text, TextEndsAtTheFirstNul) {
    // The sv literals carry their length, so a NUL inside the text is kept; a plain C string would
    // end there before Chunk_text saw it.
    const struct {
        std::string_view chunk, written;
    } cases[] = {
        {"City:Copper Mesa\n"sv, "City:Copper Mesa\n"sv},
        {"METAR:\n\0garbage\0more"sv, "METAR:\n"sv},
        {"\0METAR:\n"sv, ""sv},
        {""sv, ""sv},
    };
    for (const auto& c : cases) EXPECT_EQ(Chunk_text(c.chunk), c.written) << c.chunk.size();
}

// Metar_address does more than build text: while a search is marked it also sets
// New_location_flag. The flag is cleared by hand before the second call to show that the plain
// address leaves it alone.
TEST_F(Download_rules, HomeFeedUsesTheSearchAddressWhileASearchIsMarked) {
    Home.Metar_str = "http://feed.test/auto/tessaly/85377?METAR=1";
    Home.Search_location = "Phoenix++AZ";

    Flags.Search_location_flag = 1;
    EXPECT_EQ(Metar_address(),
              "http://feed.test/cgi-bin/findweather/getForecast?brand=tessaly&query=Phoenix++AZ");
    EXPECT_EQ(Flags.New_location_flag, 1);

    Flags.Search_location_flag = 0;
    Flags.New_location_flag = 0;
    EXPECT_EQ(Metar_address(), "http://feed.test/auto/tessaly/85377?METAR=1");
    EXPECT_EQ(Flags.New_location_flag, 0) << "the plain address is no new location";
}

// Zip is tried first, then city with state, then the international station, and with none of them
// the address is empty. A city without a state does not count, so Port Alder alone falls through
// to station 03657. Blanks become underscores in a city but %20 in a zip, and characters such as /
// ? = & are escaped.
TEST_F(Download_rules, AdvisoryAddressFollowsTheFirstLocationFormThatIsSet) {
    const struct {
        const char *zip, *city, *state, *international, *address;
    } cases[] = {
        {"85377", "Copper Mesa", "AZ", "03657", "http://feed.test/auto/tessaly/85377?Warning=1"},
        {"", "Port Alder", "WA", "03657", "http://feed.test/auto/tessaly/WA/Port_Alder.html?Warning=1"},
        {"", "Port Alder", "", "03657",
         "http://feed.test/auto/tessaly/global/stations/03657.html?Warning=1"},
        {"", "Port Alder", "", "", ""},
        {"85 3\x01", "", "", "", "http://feed.test/auto/tessaly/85%203%01?Warning=1"},
        {"", "../x?Warning=4&", "A/Z", "",
         "http://feed.test/auto/tessaly/A%2FZ/..%2Fx%3FWarning%3D4%26.html?Warning=1"},
    };
    for (const auto& c : cases) {
        Shown_location.Zip = c.zip;
        Shown_location.City = c.city;
        Shown_location.State = c.state;
        Shown_location.International = c.international;
        EXPECT_EQ(Warning_address(), c.address) << c.zip << "|" << c.city << "|" << c.state;
    }
    Shown_location.Zip = "";
    Shown_location.City = "Port Alder";
    Shown_location.State = "WA";
    // Called only for its possible side effect: the underscore must go into the address and not
    // into the record on display.
    Warning_address();
    EXPECT_EQ(Shown_location.City, "Port Alder") << "the shown city keeps its blanks";
}

TEST_F(Download_rules, BrandAndVersionAddresses) {
    EXPECT_EQ(Sponsor_address(), "http://feed.test/autoasp/tessaly/brandprefs.php?brand=tessaly");
    Config.Sponsor_code = "big sky\r\n";
    EXPECT_EQ(Sponsor_address(),
              "http://feed.test/autoasp/tessaly/brandprefs.php?brand=big%20sky%0D%0A");
    // With & = and # escaped, the whole code arrives as the one brand value instead of starting a
    // second parameter or cutting the address short.
    Config.Sponsor_code = "x&brand=evil#";
    EXPECT_EQ(Sponsor_address(),
              "http://feed.test/autoasp/tessaly/brandprefs.php?brand=x%26brand%3Devil%23");
    EXPECT_EQ(Default_update_address(), "http://feed.test/autoasp/downloads/upgrade.html");
}

TEST_F(Download_rules, FeedFilesLiveInTheDataFolder) {
    EXPECT_EQ(Feed_file("metar.txt"), "/data/nimbrel/data/metar.txt");
    EXPECT_EQ(Fav_file(1), "/data/nimbrel/data/fav1.txt");
    EXPECT_EQ(Fav_file(8), "/data/nimbrel/data/fav8.txt");
}

// The marker must be unbroken once the pieces are joined. A line end inside it, or other text
// between its halves, means it was not seen.
TEST(Marker_watch, FindsTheMarkerAlsoWhenItIsSplitBetweenPieces) {
    const struct {
        std::vector<std::string_view> pieces;
        bool seen;
    } cases[] = {
        {{"Intro\n", "WarningType:TOR\n"}, true},
        {{"Intro\nWarn", "ingTy", "pe:TOR\n"}, true},
        {{"WarningType", "\n:TOR"}, false},
        {{"Warning", "Msg:\n", "Type:"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        Marker_watch watch("WarningType:");
        bool seen = false;
        // Feed stands on the left so that it runs for every piece; the other way round, || would
        // skip it after the first hit.
        for (std::string_view piece : c.pieces) seen = watch.Feed(piece) || seen;
        EXPECT_EQ(seen, c.seen) << testing::PrintToString(c.pieces);
    }
}

TEST(Marker_watch, ResetForgetsTheLastAnswer) {
    Marker_watch watch("WarningType:");
    EXPECT_FALSE(watch.Feed("old answer ... Warning"));
    // Without this the kept "Warning" and the coming "Type:" would join into a marker that neither
    // answer contains.
    watch.Reset();
    EXPECT_FALSE(watch.Feed("Type: begins a new answer"));
}

// No_backend and Unknown count as connected, so a lack of information does not block downloads. A
// local server needs no network and stays connected even when Disconnected is reported.
TEST(Connection, OnlyAReportedDisconnectionFromARemoteServerCountsAsOffline) {
    const struct {
        Reachability reachability;
        bool local_server;
        int connected;
    } cases[] = {
        {Reachability::No_backend, false, 1}, {Reachability::Unknown, false, 1},
        {Reachability::Disconnected, false, 0}, {Reachability::Disconnected, true, 1},
        {Reachability::Local, false, 1},      {Reachability::Site, false, 1},
        {Reachability::Online, false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Counts_as_connected(c.reachability, c.local_server), c.connected)
            << static_cast<int>(c.reachability) << " " << c.local_server;
}

TEST(Connection, LoopbackAddresses) {
    const struct {
        const char* address;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:8470", true},
        {"http://127.3.2.1/path", true},
        {"https://LOCALHOST", true},
        {"http://[::1]:8470/auto", true},
        {"http://user@localhost:80/", true},
        {"http://127.0.0.1.example.com", false},
        {"http://feed.example.com/127.0.0.1", false},
        {"http://localhost.example.com", false},
        {"http://10.0.0.1", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Is_loopback_address(c.address), c.loopback) << c.address;
}
