/*
 * Checks the brand settings built from three server addresses. The first test reads a fresh record
 * from Brand_defaults, the second passes a record that already holds values through
 * Apply_brand_defaults. Between them they cover fields that receive a default and fields that must
 * be left as they were.
 */
#include <gtest/gtest.h>

#include "brand/brand_record.h"

TEST(BrandRecord, DefaultsComeFromTheConfiguredServers) {
    // The store address ends in a slash and the other two do not, yet the expected addresses have
    // exactly one slash at each join.
    Brand_record r = Brand_defaults("http://feed.example", "http://store.example/",
                                    "http://web.example");
    EXPECT_EQ(r.url_base, "http://feed.example/");
    EXPECT_EQ(r.url_faq, "http://feed.example/autoasp/tessaly/NimbrelFAQ.asp");
    EXPECT_EQ(r.include_us, 1);
    EXPECT_EQ(r.include_topleftlogo, "http://store.example/Nimbrel/TessalyWeather.html");
    EXPECT_EQ(r.url_topleftlogo, "http://web.example/");
    EXPECT_EQ(r.include_topad, "http://store.example/Nimbrel/banner.html");
    EXPECT_EQ(r.include_toprightpane,
              "http://feed.example/auto/tessaly/CA/San_Francisco.html?PROMO=RIGHT");
    EXPECT_TRUE(r.ico_linkicon.empty());
    EXPECT_EQ(r.color_dropdown, 0x000080);
    EXPECT_EQ(r.color_dropdowntext, 0xFFFFFF);
    EXPECT_EQ(r.buy_button_url, "http://web.example/inwestpa.html");
    EXPECT_EQ(r.url_update, "http://feed.example/autoasp/downloads/upgrade.html");
    EXPECT_EQ(r.application_title, "Nimbrel");
    EXPECT_FALSE(r.colour_given.color_bground);
}

TEST(BrandRecord, DefaultsLeaveFieldsWithoutADefaultAlone) {
    Brand_record r;
    // Set before the call, so a default that wrote an empty icon or a zero colour would show.
    r.ico_linkicon = "http://kept.example/icon.html";
    r.color_bground = 0x123456;
    Apply_brand_defaults(r, "http://feed.example", "http://store.example", "http://web.example");
    EXPECT_EQ(r.ico_linkicon, "http://kept.example/icon.html");
    EXPECT_EQ(r.color_bground, 0x123456);
}
