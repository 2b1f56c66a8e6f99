/*
 * Checks the map catalogue, the switch of lists around Alaska, the refusal of animation and the
 * addresses of map and radar images. The functions get what they need as arguments, so most tests
 * are tables of input and result. The radar test also changes the locale of the whole process and
 * has to put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "brand/maps.h"

namespace {

// Joins the codes, not the labels, with a blank after each one, which is why the expected lists
// end in a blank.
std::string Labels(Map_list list) {
    std::string out;
    for (const Map_type& t : Map_types(list)) out += std::string(t.code) + " ";
    return out;
}

Map_choice Choice(const char* country, int ix, const char* region, const char* type, int anim) {
    Map_choice c;
    c.Country = country;
    c.Country_ix = ix;
    c.Region = region;
    c.Maptype = type;
    c.Animate_maps = anim;
    return c;
}

// Three different hosts, so an address shows which server was picked.
const Radar_servers Servers{"http://radar.example", "http://icon.example", "http://map.example"};

}  // namespace

TEST(Maps, CatalogueLists) {
    EXPECT_EQ(Labels(Map_list::United_states),
              "st wc hi rh dp uv ws jt rd vs vi ir sf snow ozone flu ");
    EXPECT_EQ(Labels(Map_list::Abroad), "st wc hi rh dp ws jt vs ");
    EXPECT_EQ(Labels(Map_list::Alaska), "st wc hi rh dp uv ws jt vs vi snow ");
    EXPECT_EQ(Labels(Map_list::After_alaska),
              "st wc hi rh dp uv ws jt rd vs vi sf snow ozone flu ");
    // Index 11 is the "ir" entry, which the list used after Alaska leaves out.
    EXPECT_STREQ(Map_types(Map_list::United_states)[11].label, "Infrared Sat");
}

TEST(Maps, RegionChangesAndAlaska) {
    // The flag and the list carry over from call to call: entering "ak" sets the flag, and the
    // next other region clears it. The result is true only for calls that change the list, so "ne"
    // gives false at first and true after Alaska.
    int flag = 0;
    Map_list list = Map_list::United_states;
    EXPECT_FALSE(Map_list_after_region("ne", flag, list));
    EXPECT_TRUE(Map_list_after_region("ak", flag, list));
    EXPECT_EQ(list, Map_list::Alaska);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(Map_list_after_region("ne", flag, list));
    EXPECT_EQ(list, Map_list::After_alaska);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(Map_list_after_region("sw", flag, list));
}

TEST(Maps, AnimationNotOffered) {
    // Index 0 allows "jt", "sf" and "ozone", which the other indexes tried here refuse. "uv" and
    // "snow" are refused even at 0.
    struct Case {
        const char* type;
        int country_ix;
        bool refused;
    } cases[] = {{"uv", 0, true},    {"snow", 0, true},  {"snow", 3, true}, {"jt", 0, false},
                 {"jt", 2, true},    {"sf", 0, false},   {"sf", 1, true},   {"ozone", 0, false},
                 {"ozone", 1, true}, {"st", 1, false},   {"rd", 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(Animation_refused(c.type, c.country_ix), c.refused) << c.type << c.country_ix;
}

TEST(Maps, MapAddresses) {
    // With country "uk" the country code takes the region's place in the file name. The "2x"
    // prefix is missing only for the animated "jt" map of region "ne"; the still one and the "us"
    // one keep it.
    const std::string s = "http://map.example";
    EXPECT_EQ(Map_address(s, Choice("uk", 3, "us", "st", 0)),
              "http://map.example/data/640x480/2xuk_st.gif");
    EXPECT_EQ(Map_address(s, Choice("uk", 3, "us", "ws", 1)),
              "http://map.example/data/640x480/2xuk_ws_anim.gif");
    EXPECT_EQ(Map_address(s, Choice("us", 0, "ne", "st", 0)),
              "http://map.example/data/640x480/2xne_st.gif");
    EXPECT_EQ(Map_address(s, Choice("us", 0, "ne", "jt", 1)),
              "http://map.example/data/640x480/ne_jt_anim.gif");
    EXPECT_EQ(Map_address(s, Choice("us", 0, "us", "jt", 1)),
              "http://map.example/data/640x480/2xus_jt_anim.gif");
    EXPECT_EQ(Map_address(s, Choice("us", 0, "ne", "jt", 0)),
              "http://map.example/data/640x480/2xne_jt.gif");
    // a code from a damaged settings file cannot leave the image folder
    EXPECT_EQ(Map_address(s, Choice("us", 0, "../", "st?x", 0)),
              "http://map.example/data/640x480/2x..%2F_st%3Fx.gif");
}

TEST(Maps, RadarAddressesInEveryLocale) {
    Radar_choice c;
    c.Nexrad = "MUX";
    c.Radregion = "sw";
    const Radar_place place{37.336002f, -121.890999f, "San Jose", "CA"};
    // The still picture asks for one frame with an empty scale, the animated one for six frames
    // with scale 1.
    const std::string still =
        "http://radar.example/cgi-bin/radar/CRVNIDS?station=MUX&brand=crv&num=1&delay=15&type=N0R"
        "&frame=0&scale=&noclutter=1&lat=37.336002&lon=-121.890999&label=San%20Jose,+CA";
    const std::string animated =
        "http://radar.example/cgi-bin/radar/CRVNIDS?station=MUX&brand=crv&num=6&delay=50&type=N0R"
        "&frame=0&scale=1&noclutter=1&lat=37.336002&lon=-121.890999&label=San%20Jose,+CA";
    const char* saved = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the text behind the pointer.
    const std::string before = saved ? saved : "C";
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // A locale that is not installed is passed over. German number format would write
        // 37,336002, so the coordinates must not follow the locale.
        if (!std::setlocale(LC_ALL, locale)) continue;
        c.Radar = 0;
        c.Animate_radar = 0;
        EXPECT_EQ(Radar_address(Servers, c, place), still) << locale;
        c.Animate_radar = 1;
        EXPECT_EQ(Radar_address(Servers, c, place), animated) << locale;
    }
    std::setlocale(LC_ALL, before.c_str());
    // Radar picks the source: 0 a single station, 1 a regional picture, 2 the national map, and 3
    // gives no address.
    c.Radar = 1;
    EXPECT_EQ(Radar_address(Servers, c, place),
              "http://icon.example/data/640x480/2xradarsw_anim.gif");
    c.Animate_radar = 0;
    EXPECT_EQ(Radar_address(Servers, c, place), "http://icon.example/data/640x480/2xradarsw.gif");
    c.Radar = 2;
    EXPECT_EQ(Radar_address(Servers, c, place), "http://map.example/data/640x480/2xus_rd.gif");
    c.Animate_radar = 1;
    EXPECT_EQ(Radar_address(Servers, c, place),
              "http://map.example/data/640x480/2xus_rd_anim.gif");
    c.Radar = 3;
    EXPECT_EQ(Radar_address(Servers, c, place), "");
    // a site code with request bytes in it stays one value
    c.Radar = 0;
    c.Nexrad = "M&UX";
    EXPECT_NE(Radar_address(Servers, c, place).find("station=M%26UX&brand"), std::string::npos);
}
