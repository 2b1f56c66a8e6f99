#include <gtest/gtest.h>

#include "brand/progress.h"

TEST(Progress, OverallCountsEachViewOnceAndOnlyWithAKnownTotal) {
    Progress_record r;
    EXPECT_DOUBLE_EQ(Report_progress(r, Slot_banner, 50, 100).overall, 0.5);
    // the logo reports no total: its bytes count nothing
    Progress_outcome o = Report_progress(r, Slot_logo, 500, 0);
    EXPECT_DOUBLE_EQ(o.overall, 0.5);
    EXPECT_TRUE(o.own_changed);
    EXPECT_DOUBLE_EQ(o.own, 0.0);
    EXPECT_DOUBLE_EQ(Report_progress(r, Slot_logo, 500, -1).overall, 0.5);
    // a second view: (50 + 150) / (100 + 300)
    EXPECT_DOUBLE_EQ(Report_progress(r, Slot_rlogo, 150, 300).overall, 0.5);
    // negative progress changes no slot, the overall is still given
    o = Report_progress(r, Slot_banner, -5, 100);
    EXPECT_FALSE(o.own_changed);
    EXPECT_DOUBLE_EQ(o.overall, 0.5);
    EXPECT_EQ(r.Progress[Slot_banner], 50);
    // the end of a load (0 of 0) takes the view out of the sum
    EXPECT_DOUBLE_EQ(Report_progress(r, Slot_banner, 0, 0).overall, 0.5);
    EXPECT_DOUBLE_EQ(Report_progress(r, Slot_rlogo, 0, 0).overall, 0.0);
}

TEST(Progress, FractionsStayWithinZeroAndOne) {
    Progress_record r;
    Progress_outcome o = Report_progress(r, Slot_brandicon, 900, 300);  // more than announced
    EXPECT_DOUBLE_EQ(o.overall, 1.0);
    EXPECT_DOUBLE_EQ(o.own, 1.0);
    r.Progress[3] = 5;
    r.Progress_max[3] = -10;  // a total at or below 0 counts nothing
    EXPECT_DOUBLE_EQ(Overall_progress(r), 1.0);
    EXPECT_DOUBLE_EQ(Overall_progress(Progress_record{}), 0.0);
    EXPECT_FALSE(Report_progress(r, 0, 10, 10).own_changed);   // not a view's slot
    EXPECT_FALSE(Report_progress(r, 12, 10, 10).own_changed);
}

TEST(Progress, WebImageShowsAfterEnoughBytesOrAtTheEnd) {
    Progress_record r;
    EXPECT_FALSE(Report_progress(r, Slot_webmap, 100000, 400000).show_browser);
    EXPECT_FALSE(Report_progress(r, Slot_webmap, 307200, 400000).show_browser);
    Progress_outcome o = Report_progress(r, Slot_webmap, 307201, 400000);
    EXPECT_TRUE(o.show_browser);
    EXPECT_NEAR(o.own, 307201.0 / 400000.0, 1e-12);
    EXPECT_TRUE(Report_progress(r, Slot_webmap, 400000, -1).show_browser);  // no total told
    EXPECT_TRUE(Report_progress(r, Slot_webmap, 0, 0).show_browser);        // load ended
    EXPECT_FALSE(Report_progress(r, Slot_banner, 0, 0).show_browser);       // other views
}

// While a map or radar image loads and every other view is idle (never
// loaded, or its load ended), the status strip follows the image alone.
TEST(Progress, OverallFollowsTheWebImageWhileTheOtherViewsAreIdle) {
    struct Case {
        const char* what;
        bool others_ended;  // the brand views loaded once and ended (0 of 0)
        long progress, progress_max;
        double overall;
    };
    const Case cases[] = {
        {"first bytes", false, 100000, 400000, 0.25},
        {"all arrived", false, 400000, 400000, 1.0},
        {"other loads ended", true, 100000, 400000, 0.25},
    };
    for (const Case& c : cases) {
        Progress_record r;
        if (c.others_ended)
            for (int slot : {Slot_brandicon, Slot_banner, Slot_logo, Slot_rlogo}) {
                Report_progress(r, slot, 100, 100);
                Report_progress(r, slot, 0, 0);
            }
        EXPECT_DOUBLE_EQ(Report_progress(r, Slot_webmap, c.progress, c.progress_max).overall,
                         c.overall)
            << c.what;
    }
}
