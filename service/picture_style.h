// What the service's pictures share: size, palette, title bar, legends and
// the outlines of the land.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service/shared/canvas.h"
#include "service/shared/gif_encoder.h"
#include "service/picture_terrain.h"

namespace nimbrel_service {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;
inline constexpr int kTitleHeight = 24;
inline constexpr int kLegendTop = kHeight - 24;

// Palette indices.
inline constexpr std::uint8_t kWhite = 1, kTitle = 2, kWater = 3, kLand = 4, kBorder = 5, kCoast = 6,
                              kLandGrey = 7, kRadarLand = 8, kRadarWater = 9, kRing = 10, kLegend = 11,
                              kTextGrey = 12, kColdFront = 13, kWarmFront = 14, kIsobar = 15;
inline constexpr std::uint8_t kScale = 16;  // 16 colours, low to high
inline constexpr std::uint8_t kEcho = 32;   // 8 radar reflectivity levels, light to heavy
inline constexpr std::uint8_t kWarning = 40, kWatch = 41, kStatement = 42, kHail = 44,
                              kWindReport = 45, kSky = 46, kSun = 47, kCloud = 48, kStormCore = 49;
inline constexpr std::uint8_t kGrey = 64;   // 32 greys, dark to light

const Palette& picture_palette();

// The colour of a field value from 0 to 1, in 16 bands.
std::uint8_t scale_colour(double v);

// Coast lines and wavy state or county borders over the land.
void draw_outlines(Canvas& canvas, const LandMask& land, std::uint32_t seed);
// The title bar, text in capitals.
void draw_title(Canvas& canvas, const std::string& title);

struct LegendEntry {
    std::uint8_t colour;
    std::string name;
};
void draw_legend(Canvas& canvas, const std::vector<LegendEntry>& entries);
void draw_scale_legend(Canvas& canvas, const char* low, const char* high);
void draw_radar_legend(Canvas& canvas);

std::string upper(std::string text);

}  // namespace nimbrel_service
