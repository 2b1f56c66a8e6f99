// When the program starts its live weather gateway, where it looks for it,
// how long it waits before starting it again, and how the servers follow it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/config.h"
#include "base/live_gateway_rules.h"

namespace {

TEST(Live_gateway_rules, StartedForTheLiveSourceUnlessTheEnvironmentNamesAServer) {
    EXPECT_TRUE(Use_live_gateway("live", false));
    EXPECT_TRUE(Use_live_gateway("Live", false));
    EXPECT_FALSE(Use_live_gateway("live", true));
    EXPECT_FALSE(Use_live_gateway("servers", false));
    EXPECT_FALSE(Use_live_gateway("", false));

    std::map<std::string, std::string> env;
    const auto lookup = [&](const char* name) -> const char* {
        auto found = env.find(name);
        return found == env.end() ? nullptr : found->second.c_str();
    };
    EXPECT_FALSE(Servers_from_environment(lookup));
    env["NIMBREL_SERVICE_SITE_NAME"] = "Elsewhere.com";  // a site name is no server
    env["NIMBREL_WEATHER_SOURCE"] = "live";
    env["NIMBREL_MAP_SERVER"] = "";                      // set but empty counts as unset
    EXPECT_FALSE(Servers_from_environment(lookup));
    for (const char* server : {"NIMBREL_FEED_SERVER", "NIMBREL_STREET_MAP_SERVER", "NIMBREL_BRAND_WEB_SERVER"}) {
        env[server] = "http://127.0.0.1:8470";
        EXPECT_TRUE(Servers_from_environment(lookup)) << server;
        env.erase(server);
    }
}

TEST(Live_gateway_rules, FoundBesideTheProgramOrInItsInstalledFolder) {
    EXPECT_EQ(Gateway_candidates("/opt/n/bin", "/usr/libexec"),
              (std::vector<std::string>{"/opt/n/bin/nimbrel_gateway", "/opt/n/bin/../libexec/nimbrel/nimbrel_gateway",
                                        "/usr/libexec/nimbrel/nimbrel_gateway"}));
    EXPECT_EQ(Gateway_candidates("/usr/bin", "/usr/bin/../libexec").size(), 2u);
}

TEST(Live_gateway_rules, RestartPausesGrowToAMinute) {
    const int expected[] = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_EQ(Gateway_restart_delay_ms(failures), expected[failures - 1]) << failures;
    EXPECT_EQ(Gateway_down_note(1000), "Live weather restarts in 1 s");
    EXPECT_EQ(Gateway_down_note(31500), "Live weather restarts in 32 s");
}

TEST(Live_gateway_rules, TheServersFollowTheGateway) {
    const Service_config saved = Config;
    Point_servers_at(Gateway_base(40123));
    for (const std::string* server : {&Config.Feed_server, &Config.Map_server, &Config.Icon_server,
                                      &Config.Radar_server,
                                      &Config.Brand_store_server, &Config.Brand_web_server,
                                      &Config.Street_map_server})
        EXPECT_EQ(*server, "http://127.0.0.1:40123");
    Config = saved;

    const std::string old_base = "http://127.0.0.1:40123", new_base = "http://127.0.0.1:40999";
    EXPECT_EQ(Rebased_address(old_base + "/auto/tessaly/85377?METAR=1", old_base, new_base),
              new_base + "/auto/tessaly/85377?METAR=1");
    EXPECT_EQ(Rebased_address("http://127.0.0.1:401234/x", old_base, new_base), "http://127.0.0.1:401234/x");
    EXPECT_EQ(Rebased_address("http://elsewhere/x", old_base, new_base), "http://elsewhere/x");
}

}  // namespace
