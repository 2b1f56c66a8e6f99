#include "service/picture_style.h"

#include <cmath>

namespace nimbrel_service {

namespace {

Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](int x, int y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return Rgb{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}


}  // namespace

const Palette& picture_palette() {
    static const Palette colours = [] {
        Palette p{};
        const Rgb fixed[] = {
            {0, 0, 0},       {255, 255, 255}, {22, 38, 66},    {52, 92, 140},   {206, 198, 176},
            {96, 96, 96},    {28, 44, 64},    {160, 160, 150}, {44, 52, 44},    {24, 34, 52},
            {150, 150, 150}, {36, 36, 36},    {210, 210, 210}, {30, 80, 230},   {220, 40, 40},
            {90, 90, 110},
        };
        for (int i = 0; i < 16; ++i) p[i] = fixed[i];
        const Rgb stops[] = {{60, 20, 140},  {20, 70, 210}, {0, 170, 220}, {40, 190, 70},
                             {235, 225, 40}, {250, 150, 20}, {220, 30, 20}, {150, 0, 70}};
        for (int i = 0; i < 16; ++i) {
            double at = i / 15.0 * 7.0;
            int low = static_cast<int>(at);
            p[kScale + i] = low >= 7 ? stops[7] : mix(stops[low], stops[low + 1], at - low);
        }
        const Rgb echoes[] = {{0, 120, 0},   {0, 170, 0},   {0, 225, 0}, {230, 230, 0},
                              {245, 160, 0}, {230, 0, 0},   {170, 0, 0}, {220, 0, 220}};
        for (int i = 0; i < 8; ++i) p[kEcho + i] = echoes[i];
        const Rgb marks[] = {{225, 35, 45}, {245, 215, 40}, {60, 175, 80}, {245, 140, 30}, {20, 150, 60},
                             {40, 90, 220}, {90, 160, 230}, {255, 205, 40}, {235, 235, 240}, {170, 20, 30}};
        for (int i = 0; i < 10; ++i) p[kWarning + i] = marks[i];
        for (int i = 0; i < 32; ++i) {
            auto v = static_cast<std::uint8_t>(i * 8);
            p[kGrey + i] = Rgb{v, v, static_cast<std::uint8_t>(v < 251 ? v + 4 : 255)};
        }
        return p;
    }();
    return colours;
}

std::uint8_t scale_colour(double v) {
    int band = static_cast<int>(v * 16.0);
    if (band < 0) band = 0;
    if (band > 15) band = 15;
    return static_cast<std::uint8_t>(kScale + band);
}

// Coast lines and wavy state or county borders over the land.
void draw_outlines(Canvas& canvas, const LandMask& land, std::uint32_t seed) {
    const double a = seed_angle(seed, 3);
    std::vector<int> column_shift(kWidth);
    for (int x = 0; x < kWidth; ++x) column_shift[x] = static_cast<int>(10.0 * std::sin(x * 0.038 - a));
    for (int y = kTitleHeight; y < kLegendTop; ++y) {
        const int row_shift = static_cast<int>(14.0 * std::sin(y * 0.045 + a));
        for (int x = 0; x < kWidth; ++x) {
            if (!land.is_land(x, y)) continue;
            bool coast = !land.is_land(x + 1, y) || !land.is_land(x - 1, y) ||
                         !land.is_land(x, y + 1) || !land.is_land(x, y - 1);
            if (coast) {
                canvas.set(x, y, kCoast);
            } else if ((x + row_shift + 1000) % 107 == 0 || (y + column_shift[x] + 1000) % 89 == 0) {
                canvas.set(x, y, kBorder);
            }
        }
    }
}

void draw_title(Canvas& canvas, const std::string& title) {
    canvas.fill_rect(0, 0, kWidth, kTitleHeight, kTitle);
    canvas.text(8, 5, title, kWhite);
    canvas.text(kWidth - Canvas::text_width("TESSALY") - 8, 5, "TESSALY", kTextGrey);
}

void draw_legend(Canvas& canvas, const std::vector<LegendEntry>& entries) {
    canvas.fill_rect(0, kLegendTop, kWidth, kHeight - kLegendTop, kLegend);
    int x = 8;
    for (const auto& entry : entries) {
        canvas.fill_rect(x, kLegendTop + 5, 14, 14, entry.colour);
        x = canvas.text(x + 20, kLegendTop + 5, entry.name, kWhite) + 12;
    }
}

void draw_scale_legend(Canvas& canvas, const char* low, const char* high) {
    canvas.fill_rect(0, kLegendTop, kWidth, kHeight - kLegendTop, kLegend);
    int x = canvas.text(8, kLegendTop + 5, low, kWhite) + 10;
    for (int i = 0; i < 16; ++i) canvas.fill_rect(x + i * 24, kLegendTop + 5, 24, 14, kScale + i);
    canvas.text(x + 16 * 24 + 10, kLegendTop + 5, high, kWhite);
}

void draw_radar_legend(Canvas& canvas) {
    canvas.fill_rect(0, kLegendTop, kWidth, kHeight - kLegendTop, kLegend);
    int x = canvas.text(8, kLegendTop + 5, "LIGHT", kWhite) + 10;
    for (int i = 0; i < 8; ++i) canvas.fill_rect(x + i * 30, kLegendTop + 5, 30, 14, kEcho + i);
    canvas.text(x + 8 * 30 + 10, kLegendTop + 5, "HEAVY", kWhite);
}

std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace nimbrel_service
