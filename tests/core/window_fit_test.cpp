#include <gtest/gtest.h>

#include "app/window_fit.h"

TEST(Window_fit, SizeIsCappedAndScrollBarsFollowWhatFits) {
    struct Case {
        int height, width;
        bool stations;
        int table;
        Window_fit want;
    };
    const Case cases[] = {
        // too big: snapped back, everything fits
        {700, 900, false, 0, {620, 795, false, false, true, true}},
        {620, 795, false, 0, {620, 795, false, false, true, true}},
        // height enough, width short: horizontal bar only, vertical reset
        {620, 500, false, 0, {620, 500, true, false, false, true}},
        // height short, width enough: vertical bar only, horizontal reset
        {400, 795, false, 0, {400, 795, false, true, true, false}},
        // both short
        {400, 500, false, 0, {400, 500, true, true, false, false}},
        // stations view: the table's height plus the header allowance is needed
        {500, 795, true, 300, {500, 795, false, false, true, true}},
        {500, 795, true, 400, {500, 795, false, true, true, false}},
    };
    for (const Case& c : cases) {
        const Window_fit f = Fit_window(c.height, c.width, c.stations, c.table);
        SCOPED_TRACE(testing::Message() << c.height << "x" << c.width << " table " << c.table);
        EXPECT_EQ(f.height, c.want.height);
        EXPECT_EQ(f.width, c.want.width);
        EXPECT_EQ(f.horizontal_bar, c.want.horizontal_bar);
        EXPECT_EQ(f.vertical_bar, c.want.vertical_bar);
        EXPECT_EQ(f.reset_horizontal, c.want.reset_horizontal);
        EXPECT_EQ(f.reset_vertical, c.want.reset_vertical);
    }
}
