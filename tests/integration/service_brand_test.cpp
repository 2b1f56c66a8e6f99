// The sample service's brand file for the shipped sponsor code, as the
// program parses it: every key takes effect, and every address it gives is
// one the service answers.
#include <gtest/gtest.h>

#include <string>

#include "brand/brand_parse.h"
#include "integration/service_client.h"
#include "service/weather_service.h"

using nimbrel_service::WeatherService;
using service_test::raw_get;

// Fetches the brand file over plain HTTP, parses it over a set of defaults and then checks the
// record, first that keys took effect and then that addresses in it can be fetched from the same
// running service.
TEST(ServiceBrand, ShippedSponsorFileSetsEveryKeyAndItsPagesAnswer) {
    WeatherService service;
    ASSERT_TRUE(service.start()) << service.error();
    const std::string base = "http://127.0.0.1:" + std::to_string(service.port());
    const auto reply = raw_get(service.port(), "/autoasp/tessaly/brandprefs.php?brand=tessaly");
    ASSERT_EQ(reply.status, 200);

    // The defaults name three hosts that are not the service, so an address that starts with the
    // service's base can only have come from the parsed file.
    Brand_record r = Brand_defaults("http://feed.example", "http://store.example",
                                    "http://web.example");
    const Brand_record before = r;
    Text<200> applied;
    const Brand_location home{"Copper Mesa", "AZ", "", base};
    const Brand_parse_outcome o = Parse_brand_text(reply.body, r, applied, home);
    EXPECT_FALSE(applied.empty());
    EXPECT_TRUE(o.title_read && o.brandicon_read && o.buy_button_read && o.buy_button_shown);
    EXPECT_NE(r.application_title.str(), before.application_title.str());
    // The city and state of `home` are put into the address, with the space in Copper Mesa written
    // as %20.
    EXPECT_EQ(r.include_toprightpane, base + "/auto/tessaly/AZ/Copper%20Mesa.html?PROMO=RIGHT");
    for (const auto* address : {&r.url_base, &r.url_faq, &r.include_topleftlogo,
                                &r.url_topleftlogo, &r.ico_linkicon, &r.image_conditioniconbase,
                                &r.buy_button_url})
        EXPECT_EQ(address->view().substr(0, base.size()), base) << address->view();
    const Brand_colours_given& g = r.colour_given;
    // These flags say that a colour was given, so one equal to its default still counts.
    for (bool given : {g.color_bground, g.color_fground, g.color_dial, g.color_dialbackground,
                       g.color_dropdown, g.color_dropdowntext, g.font_textcolor,
                       g.color_dialneedle, g.color_thermometer, g.font_creditstextcolor,
                       g.font_titlecolor})
        EXPECT_TRUE(given);
    EXPECT_FALSE(r.image_bgroundlive.empty() || r.image_bgroundfore.empty() ||
                 r.font_texttype.empty() || r.font_titletype.empty());

    for (const auto* page : {&r.include_topleftlogo, &r.include_toprightpane, &r.ico_linkicon}) {
        // raw_get takes a port and a path, so the base is cut off the address first.
        const std::string path = page->str().substr(base.size());
        EXPECT_EQ(raw_get(service.port(), path).status, 200) << path;
    }
    EXPECT_EQ(raw_get(service.port(), "/Nimbrel/banner.html").status, 200);
}
