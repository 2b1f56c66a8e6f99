// "--print-feed": the tests' home feed printed as JSON must equal
// tests/core/expected/home_feed.json (NIMBREL_UPDATE_GOLDEN=1 rewrites it), and
// a feed that cannot be read says so in one line.
#include <filesystem>
#include <fstream>

#include "links/print_feed.h"
#include "metar_test_support.h"
#include "support/golden_file.h"

namespace {

class Print_feed_test : public Metar_test {};

TEST_F(Print_feed_test, HomeFeedAsJson) {
    const Printed_feed printed = Print_feed(Fixture_path("feeds/home_feed.txt"), Test_now);
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_TRUE(Matches_golden_file(std::string(NIMBREL_FIXTURES) + "/core/expected/home_feed.json",
                                    printed.json));
}

// Stations come in the table's order, nearest first, whatever the feed's.
TEST_F(Print_feed_test, StationsNearestFirst) {
    const std::string path = ::testing::TempDir() + "nimbrel_print_order.txt";
    std::ofstream(path) << "City:Phoenix\nLon:-112.0\nLat:33.4\nRADREGION:sw\nMETAR:\n"
                           "StationID:FAR\nLat:34.4\nLon:-112.0\nTempF:50\n"
                           "StationID:NEAR\nLat:33.41\nLon:-112.0\nTempF:51\n";
    const Printed_feed printed = Print_feed(path, Test_now);
    std::filesystem::remove(path);
    ASSERT_TRUE(printed.ok);
    const std::size_t near = printed.json.find("\"NEAR\"");
    const std::size_t far = printed.json.find("\"FAR\"");
    ASSERT_NE(near, std::string::npos) << printed.json;
    ASSERT_NE(far, std::string::npos) << printed.json;
    EXPECT_LT(near, far);
}

TEST_F(Print_feed_test, UnreadableFileSaysWhyInOneLine) {
    const std::string dir = ::testing::TempDir();
    for (const std::string& path : {dir + "nimbrel_no_such_feed.txt", dir}) {
        const Printed_feed printed = Print_feed(path, Test_now);
        EXPECT_FALSE(printed.ok) << path;
        EXPECT_TRUE(printed.json.empty());
        EXPECT_NE(printed.error.find(path), std::string::npos) << printed.error;
        EXPECT_EQ(printed.error.find('\n'), std::string::npos) << printed.error;
    }
}

}  // namespace
