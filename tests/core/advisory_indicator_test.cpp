// The advisory level's icon, the tray icon's attention request and the
// advisory map addresses.
#include "alerts/advisory_indicator.h"

#include <gtest/gtest.h>

#include <string>

#include "alerts/severe_map.h"
#include "base/config.h"

namespace {

TEST(Warning_icon_file, OneColourPerLevel) {
    const char* expected[] = {"alert_gray.ico", "alert_green.ico", "alert_yellow.ico",
                              "alert_amber.ico", "alert_red.ico"};
    for (int level = 0; level <= 4; ++level)
        EXPECT_EQ(std::string(Warning_icon_file(level)), expected[level]) << level;
    EXPECT_EQ(std::string(Warning_icon_file(7)), "alert_gray.ico");
}

TEST(Warning_tray_request, FollowsLevelChangesAndTheWindow) {
    struct Step {
        const char* what;
        int level;
        bool shown;
        int alarm;
        int tray_before;
        int tray_after;
    };
    // One run of updates; each step starts from the level the last one left.
    const Step steps[] = {
        {"0 -> 3 hidden", 3, false, 0, 0, 1},
        {"3 -> 3: unchanged (even cleared by the tray menu)", 3, false, 0, 0, 0},
        {"3 -> 0", 0, false, 0, 1, 0},
        {"0 -> 4 shown", 4, true, 0, 0, 0},
        {"4 -> 0 with an alarm raising the request: it stands", 0, true, 1, 1, 1},
        {"0 -> 2 shown, alarm active but request cleared", 2, true, 1, 0, 0},
    };
    int last = 0;
    for (const Step& s : steps) {
        int tray = s.tray_before;
        Warning_tray_request(s.level, last, s.shown, s.alarm, tray);
        EXPECT_EQ(tray, s.tray_after) << s.what;
        EXPECT_EQ(last, s.level) << s.what;
    }
}

}  // namespace

namespace {

TEST(Severe_map_address, EachChoiceOnItsServer) {
    const std::string feed = Config.Feed_server, map = Config.Map_server;
    Config.Feed_server = "http://feed.test";
    Config.Map_server = "https://maps.test/";
    EXPECT_EQ(Severe_map_address(0), "http://feed.test/data/severe/current_severe_nostatefarm.gif");
    EXPECT_EQ(Severe_map_address(1), "https://maps.test/data/severe/today_severeforecast.gif");
    EXPECT_EQ(Severe_map_address(2), "https://maps.test/data/severe/tomorrow_severeforecast.gif");
    EXPECT_EQ(Severe_map_address(3), "http://feed.test/data/severe/current_REP_nostatefarm.gif");
    EXPECT_EQ(Severe_map_address(4), "https://maps.test/data/images/tropical.gif");
    EXPECT_EQ(Severe_map_address(-1), "");
    EXPECT_EQ(Severe_map_address(5), "");
    Config.Feed_server = feed;
    Config.Map_server = map;
}

}  // namespace
