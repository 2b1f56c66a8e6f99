#include <gtest/gtest.h>

#include <string>

#include "brand/brand_parse.h"

namespace {

const Brand_location Home{"San Jose", "CA", "", "http://feed.example"};

Brand_record Fresh() {
    return Brand_defaults("http://feed.example", "http://store.example", "http://web.example");
}

Brand_record Parsed(const std::string& text, const Brand_location& where = Home,
                    Brand_parse_outcome* outcome = nullptr) {
    Brand_record r = Fresh();
    Text<200> applied;
    Brand_parse_outcome o = Parse_brand_text(text, r, applied, where);
    if (outcome) *outcome = o;
    return r;
}

}  // namespace

TEST(BrandParse, AddressRowsTakeWebAddressesOnly) {
    struct Case {
        const char* line;
        const char* faq;  // url_faq afterwards
    } cases[] = {
        {"Global.url.FAQ=http://x.example/faq.html\n", "http://x.example/faq.html"},
        {"Global.url.FAQ=https://x.example/faq.html\r\n", "https://x.example/faq.html"},
        {"Global.url.FAQ=   http://x.example/a b\n", "http://x.example/a"},
        // no web address on the line: the row does not apply
        {"Global.url.FAQ=x.example/faq.html\n", "http://feed.example/autoasp/tessaly/NimbrelFAQ.asp"},
        // a web address elsewhere on the line is not the value
        {"Global.url.FAQ=javascript:alert(1)//http://x\n",
         "http://feed.example/autoasp/tessaly/NimbrelFAQ.asp"},
        {"Global.url.FAQ=file:///etc/passwd?http://x\n",
         "http://feed.example/autoasp/tessaly/NimbrelFAQ.asp"},
        {"Global.url.FAQ=/relative.html#http://\n",
         "http://feed.example/autoasp/tessaly/NimbrelFAQ.asp"},
        // anything before the key leaves the setting alone
        {" Global.url.FAQ=http://x.example/\n", "http://feed.example/autoasp/tessaly/NimbrelFAQ.asp"},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.line).url_faq, c.faq) << c.line;
}

TEST(BrandParse, EachKeyRowSetsItsField) {
    const std::string file =
        "Global.url.base=http://base.example/\n"
        "Global.url.base.includeus=0 http://\n"
        "Global.include.topleftlogo=http://l.example/logo.html\n"
        "Global.url.topleftlogo=http://l.example/\n"
        "Global.url.update=http://u.example/up.html\n"
        "Global.include.topad=http://a.example/ad.html\n"
        "Global.include.toprightpane=http://r.example/pane.html\n"
        "Global.ico.linkicon=http://i.example/icon.html\n"
        "Global.color.bgroundcolor=#102030\n"
        "Global.color.fgroundcolor=#ff8000\n"
        "Global.font.creditstextcolor=#000001\n"
        "Global.color.dialcolor=#000002\n"
        "Global.color.dialbackground=#000003\n"
        "Global.color.thermometer=#000004\n"
        "Global.color.dropdowncolor=#000005\n"
        "Global.color.dropdowntext=#000006\n"
        "Global.image.bgroundliveimage=live.bmp\n"
        "Global.image.bgroundforeimage=fore.bmp\n"
        "Global.font.textcolor=#000007\n"
        "Global.color.dialneedle=#000008\n"
        "Global.font.texttype=Arial\n"
        "Global.font.titlecolor=#000009\n"
        "Global.font.titletype=Verdana\n"
        "Global.image.conditioniconbase=http://c.example/icons/\n"
        "Global.advertisement.buybuttonurl=http://b.example/buy.html\n";
    Brand_parse_outcome o;
    const Brand_record r = Parsed(file, Home, &o);
    EXPECT_EQ(r.url_base, "http://base.example/");
    EXPECT_EQ(r.include_us, 0);
    EXPECT_EQ(r.include_topleftlogo, "http://l.example/logo.html");
    EXPECT_EQ(r.url_topleftlogo, "http://l.example/");
    EXPECT_EQ(r.url_update, "http://feed.example/autoasp/downloads/upgrade.html");
    EXPECT_EQ(r.include_topad, "http://store.example/Nimbrel/banner.html");
    EXPECT_EQ(r.include_toprightpane, "http://r.example/pane.html");
    EXPECT_EQ(r.ico_linkicon, "http://i.example/icon.html");
    EXPECT_TRUE(o.brandicon_read);
    EXPECT_EQ(r.color_bground, 0x102030);
    EXPECT_EQ(r.color_fground, 0xFF8000);
    EXPECT_EQ(r.font_creditstextcolor, 1);
    EXPECT_EQ(r.color_dial, 2);
    EXPECT_EQ(r.color_dialbackground, 3);
    EXPECT_EQ(r.color_thermometer, 4);
    EXPECT_EQ(r.color_dropdown, 5);
    EXPECT_EQ(r.color_dropdowntext, 6);
    EXPECT_EQ(r.image_bgroundlive, "live.bmp");
    EXPECT_EQ(r.image_bgroundfore, "fore.bmp");
    EXPECT_EQ(r.font_textcolor, 7);
    EXPECT_EQ(r.color_dialneedle, 8);
    EXPECT_EQ(r.font_texttype, "Arial");
    EXPECT_EQ(r.font_titlecolor, 9);
    EXPECT_EQ(r.font_titletype, "Verdana");
    EXPECT_EQ(r.image_conditioniconbase, "http://c.example/icons/");
    EXPECT_EQ(r.buy_button_url, "http://b.example/buy.html");
    EXPECT_TRUE(r.colour_given.color_bground && r.colour_given.font_titlecolor);
    EXPECT_FALSE(o.title_read || o.buy_button_read || o.stopped_at_version);
}

TEST(BrandParse, IncludeUsNeedsAWebAddressOnItsLine) {
    EXPECT_EQ(Parsed("Global.url.base.includeus=0\n").include_us, 1);
    EXPECT_EQ(Parsed("Global.url.base.includeus=0x0 http://\n").include_us, 0);
    EXPECT_EQ(Parsed("Global.url.base.includeus=99999999999 http://\n").include_us, 1);
}

TEST(BrandParse, ColoursOutsideTheirFormLeaveTheColour) {
    struct Case {
        const char* value;
        int colour;
        bool given;
    } cases[] = {
        {"#ff8000", 0xFF8000, true}, {"#FF8000", 0xFF8000, true}, {"#1", 1, true},
        {"#00FFFFFF", 0xFFFFFF, true},  {"#", 0, false},           {"#zz", 0, false},
        {"ff8000", 0, false},          {"#123456789", 0, false},   {"#1000000", 0, false},
        {"#FFFFFFFF", 0, false},
    };
    for (const Case& c : cases) {
        const Brand_record r = Parsed(std::string("Global.color.bgroundcolor=") + c.value + "\n");
        EXPECT_EQ(r.color_bground, c.colour) << c.value;
        EXPECT_EQ(r.colour_given.color_bground, c.given) << c.value;
    }
}

TEST(BrandParse, RightPaneTemplate) {
    const std::string line =
        "Global.include.toprightpane=http://r.example/auto/#STATE#/#CITY#.html?PROMO=RIGHT\n";
    EXPECT_EQ(Parsed(line).include_toprightpane,
              "http://r.example/auto/CA/San%20Jose.html?PROMO=RIGHT");
    const Brand_location abroad{"", "", "10384", "http://feed.example"};
    EXPECT_EQ(Parsed(line, abroad).include_toprightpane,
              "http://feed.example/auto/tessaly/global/stations/10384.html?PROMO=RIGHT");
    const Brand_location nowhere{"", "", "", "http://feed.example"};
    EXPECT_EQ(Parsed(line, nowhere).include_toprightpane, Fresh().include_toprightpane);
    // fewer pieces: the missing ones are empty; doubled "#" counts once
    EXPECT_EQ(Parsed("Global.include.toprightpane=http://r.example/##S#\n").include_toprightpane,
              "http://r.example/CASan%20Jose");
    // the location cannot turn the template into another kind of address
    EXPECT_EQ(Parsed("Global.include.toprightpane=#S#://x http://\n").include_toprightpane,
              Fresh().include_toprightpane);
    const Brand_location odd{"a/b?c", "X&Y", "", "http://feed.example"};
    EXPECT_EQ(Parsed(line, odd).include_toprightpane,
              "http://r.example/auto/X%26Y/a%2Fb%3Fc.html?PROMO=RIGHT");
}

// The template read at start-up, before any home is known, is filled again
// once the home is known and whenever it changes; a plain address given
// later stays as given.
TEST(BrandParse, RightPaneTemplateFollowsTheHome) {
    const std::string line =
        "Global.include.toprightpane=http://r.example/auto/#STATE#/#CITY#.html?PROMO=RIGHT\n";
    const Brand_location nowhere{"", "", "", "http://feed.example"};
    Brand_record r = Parsed(line, nowhere);
    EXPECT_EQ(r.include_toprightpane, Fresh().include_toprightpane);
    EXPECT_TRUE(Fill_right_pane(r, Home));
    EXPECT_EQ(r.include_toprightpane, "http://r.example/auto/CA/San%20Jose.html?PROMO=RIGHT");
    EXPECT_FALSE(Fill_right_pane(r, Home)) << "the same home: nothing to reload";
    EXPECT_FALSE(Fill_right_pane(r, nowhere));
    EXPECT_TRUE(Fill_right_pane(r, Brand_location{"", "", "03657", "http://feed.example"}));
    EXPECT_EQ(r.include_toprightpane,
              "http://feed.example/auto/tessaly/global/stations/03657.html?PROMO=RIGHT");

    Brand_record plain = Parsed(line + "Global.include.toprightpane=http://r.example/pane.html\n");
    EXPECT_FALSE(Fill_right_pane(plain, Brand_location{"Mesa", "AZ", "", "http://feed.example"}));
    EXPECT_EQ(plain.include_toprightpane, "http://r.example/pane.html");
}

TEST(BrandParse, TitleIsTrimmed) {
    Brand_parse_outcome o;
    const Brand_record r = Parsed("File.application.title=  Copper Weather \r\n", Home, &o);
    EXPECT_EQ(r.application_title, "Copper Weather");
    EXPECT_TRUE(o.title_read);
}

TEST(BrandParse, BuyButtonShowsOnlyWithText) {
    struct Case {
        const char* file;
        bool shown;
        const char* label;
    } cases[] = {
        {"Global.advertisement.buybuttontext= Buy now \r\n", true, "Buy now"},
        {"Global.advertisement.buybuttontext=\r\n", false, ""},
        {"Global.advertisement.buybuttontext=\n", false, ""},
        {"Global.advertisement.buybuttontext=", false, ""},
    };
    for (const Case& c : cases) {
        Brand_parse_outcome o;
        Parsed(c.file, Home, &o);
        EXPECT_TRUE(o.buy_button_read) << c.file;
        EXPECT_EQ(o.buy_button_shown, c.shown) << c.file;
        EXPECT_EQ(o.buy_button_label, c.label) << c.file;
    }
}

TEST(BrandParse, VersionStopsASecondParseOfTheSameVersion) {
    const std::string file =
        "Global.color.dialcolor=#000001\n"
        "File.version=7\n"
        "Global.color.thermometer=#000002\n";
    Brand_record r = Fresh();
    Text<200> applied;
    EXPECT_FALSE(Parse_brand_text(file, r, applied, Home).stopped_at_version);
    EXPECT_EQ(applied, "7");
    r.color_dial = 0;
    r.color_thermometer = 0;
    EXPECT_TRUE(Parse_brand_text(file, r, applied, Home).stopped_at_version);
    EXPECT_EQ(r.color_dial, 1);         // before the version line: applied again
    EXPECT_EQ(r.color_thermometer, 0);  // after it: not
    // a commented line, or one whose value cannot be read, is not a version line
    for (const char* line : {"#File.version=7\n", "File.version=\n", "x File.version=7\n"}) {
        Text<200> seen("7");
        Brand_record other = Fresh();
        EXPECT_FALSE(Parse_brand_text(std::string(line) + "File.application.title=T\n", other,
                                      seen, Home)
                         .stopped_at_version)
            << line;
        EXPECT_EQ(other.application_title, "T");
    }
}

TEST(BrandParse, LongLinesContinueAsNewLines) {
    // 199 bytes make one line; the rest is read as a line of its own
    const std::string filler(199 - std::string("Global.font.texttype=").size(), 'a');
    const Brand_record r =
        Parsed("Global.font.texttype=" + filler + "Global.color.dialcolor=#0000ff\n");
    EXPECT_EQ(r.font_texttype.view(), filler.substr(0, 79));
    EXPECT_EQ(r.color_dial, 0xFF);
}

TEST(BrandParse, BadFilesChangeNothingOrOnlyWhatTheyCanSay) {
    const Brand_record fresh = Fresh();
    const std::string binary("\x00\xff\xfe\x01Global.url.FAQ=http://x/\n", 24);
    for (const std::string& file :
         {std::string(), std::string("Global.url.FAQ=http"), binary,
          std::string(10 * 1024 * 1024, 'x'), std::string("no equals sign\n")}) {
        const Brand_record r = Parsed(file);
        EXPECT_EQ(r.url_faq, fresh.url_faq);
        EXPECT_EQ(r.url_base, fresh.url_base);
    }
}
