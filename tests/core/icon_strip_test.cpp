#include <gtest/gtest.h>

#include "brand/icon_strip.h"
#include "feed/records.h"

TEST(IconStrip, NamesThatMayBecomeFileNames) {
    for (const char* good : {"clear", "partlycloudy", "chance-tstorms", "nt_snow", "A1",
                             "abcdefghijklmnopqrs"})
        EXPECT_TRUE(Is_icon_file_name(good)) << good;
    for (const char* bad : {"", "../clear", "a/b", "a.b", "clear ", "abcdefghijklmnopqrst",
                            "\xe9t\xe9", "a\\b"})
        EXPECT_FALSE(Is_icon_file_name(bad)) << bad;
}

TEST(IconStrip, PicturesRedrawOnlyWhenTheNameChangesOrAllAreRefreshed) {
    Text<20> last;
    const std::string dir = "/opt/nimbrel/icons";
    Icon_group_plan p = Plan_icon_group("clear", last, false, dir);
    EXPECT_TRUE(p.visible && p.redraw);
    EXPECT_EQ(p.file, "/opt/nimbrel/icons/clear.bmp");
    EXPECT_FALSE(Plan_icon_group("clear", last, false, dir).redraw);  // unchanged
    EXPECT_TRUE(Plan_icon_group("clear", last, true, dir).redraw);    // full refresh
    EXPECT_TRUE(Plan_icon_group("rain", last, false, dir).redraw);     // changed
    EXPECT_EQ(last, "rain");

    // a refused name: no picture, still visible, and the next good name draws
    p = Plan_icon_group("../../etc/passwd", last, false, dir);
    EXPECT_TRUE(p.visible && p.redraw);
    EXPECT_TRUE(p.file.empty());
    EXPECT_TRUE(Plan_icon_group("rain", last, false, dir).redraw);

    // an empty name hides the group and keeps the last picture's name
    p = Plan_icon_group("", last, false, dir);
    EXPECT_FALSE(p.visible || p.redraw);
    EXPECT_EQ(last, "rain");
}

TEST(IconStrip, ForecastReadouts) {
    Conditions.Fday[2] = "Tuesday";
    Conditions.Fhi[2] = "75";
    Conditions.Flo[2] = "52";
    Conditions.Fconds[2] = "Partly Cloudy";
    const Forecast_day_texts with = Forecast_texts(5, 2, "\xb0" "C");
    EXPECT_EQ(with.day, "Tuesday");
    EXPECT_EQ(with.hilo, "75\xb0" "C | 52\xb0" "C");
    EXPECT_EQ(with.text, "Partly Cloudy");
    const Forecast_day_texts without = Forecast_texts(0, 2, "F");
    EXPECT_EQ(without.day, "---");
    EXPECT_EQ(without.hilo, "---");
    EXPECT_EQ(without.text, "---");
}
