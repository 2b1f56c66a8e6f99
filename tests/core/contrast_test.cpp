// Readable text: the contrast arithmetic, the text colour of every tint the
// stations table can produce in a light and a dark desktop palette, and the
// brand's text colours.
#include <gtest/gtest.h>

#include "base/contrast.h"
#include "brand/brand_contrast.h"
#include "calc/colour_scale.h"
#include "display/meso_cells.h"

namespace {

// The desktop palettes' text colours: the light theme's black on white, a
// typical dark theme's white on #2b2b2b.
constexpr int Light_text = 0x000000;
constexpr int Dark_text = 0xFFFFFF;
constexpr int Dark_window = 0x2B2B2B;

TEST(Contrast, RatiosOfKnownPairs) {
    const struct {
        int a, b;
        double ratio;
    } cases[] = {
        {Black_rgb, White_rgb, 21.0},
        {White_rgb, Black_rgb, 21.0},  // either order
        {0x777777, White_rgb, 4.48},   // the grey just too light for white
        {0x767676, White_rgb, 4.54},   // and the one that passes
        {Dark_text, Dark_window, 14.16},
        {0xFF0000, White_rgb, 4.0},
        {0x123456, 0x123456, 1.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Contrast_ratio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " on " << c.b;
    EXPECT_DOUBLE_EQ(Relative_luminance(Black_rgb), 0.0);
    EXPECT_DOUBLE_EQ(Relative_luminance(White_rgb), 1.0);
    EXPECT_FALSE(Readable_on(0x777777, White_rgb));
    EXPECT_TRUE(Readable_on(0x767676, White_rgb));
}

TEST(Contrast, TextColourKeepsTheFirstReadableChoiceElseBlackOrWhite) {
    const struct {
        int background;
        std::initializer_list<int> preferred;
        int chosen;
    } cases[] = {
        {White_rgb, {0x333333}, 0x333333},
        {Dark_window, {Light_text}, White_rgb},  // black on dark grey: too dim
        {0xC8C8FF, {Dark_text}, Black_rgb},      // palest blue tint, dark theme's text
        {0x808080, {}, Black_rgb},               // mid grey reads better in black
        {0x0000FF, {}, White_rgb},
        {Dark_window, {0x404040, 0xDDDDDD}, 0xDDDDDD},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Readable_text_colour(c.background, c.preferred), c.chosen) << std::hex << c.background;
}

// Every tint the table can give: the colour scale and the grey ramp, both
// lightened as the table lightens them, walked finely enough to meet every
// colour the truncation produces.
TEST(Contrast, EveryTableTintKeepsItsTextReadableInBothPalettes) {
    int tints = 0;
    for (int grey = 0; grey <= 1; ++grey)
        for (int step = -2000; step <= 32000; ++step) {
            const int tint = Get_temp_color(step / 100.0f, Meso_tint_lighten, grey);
            for (int palette_text : {Light_text, Dark_text}) {
                const int text = Meso_text_colour(tint, palette_text);
                ASSERT_GE(Contrast_ratio(text, tint), Readable_contrast)
                    << std::hex << "tint " << tint << " text " << text;
                if (Readable_on(palette_text, tint)) {
                    ASSERT_EQ(text, palette_text) << std::hex << tint;
                }
            }
            ++tints;
        }
    EXPECT_GT(tints, 0);
}

TEST(Contrast, BrandTextAdaptsWhereItWouldNotRead) {
    const struct {
        const char* what;
        bool given;
        int brand_text, background, desktop_text, chosen;
    } cases[] = {
        {"brand text readable", true, 0x003366, 0xF0F0F0, Light_text, 0x003366},
        {"dark brand text, dark theme", true, 0x202040, Dark_window, Dark_text, Dark_text},
        {"pale brand text, light theme", true, 0xDDDDDD, 0xEFEFEF, Light_text, Light_text},
        {"dark brand background, no brand text", false, 0, 0x102030, Light_text, White_rgb},
        {"pale brand background, dark theme", false, 0, 0xFFF8E0, Dark_text, Black_rgb},
        {"mid brand background, nothing reads", true, 0x7F7F7F, 0x8A8A8A, 0x909090, Black_rgb},
    };
    for (const auto& c : cases) {
        const int chosen = Brand_text_colour(c.given, c.brand_text, c.background, c.desktop_text);
        EXPECT_EQ(chosen, c.chosen) << c.what;
        EXPECT_GE(Contrast_ratio(chosen, c.background), Readable_contrast) << c.what;
    }
}

}  // namespace
