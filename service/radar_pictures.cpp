// Radar pictures: echoes of rain and storm cells drifting north-east.
#include <string>
#include <vector>

#include "service/picture_painters.h"
#include "service/picture_style.h"

namespace nimbrel_service {

namespace {

struct EchoCell {
    double x, y, radius, strength;
};

// Rain and storm cells that move north-east frame by frame.
std::vector<EchoCell> echo_cells(std::uint32_t seed, int frame) {
    std::vector<EchoCell> cells;
    for (int i = 0; i < 10; ++i) {
        double nx = noise(i, 1, seed), ny = noise(i, 2, seed), nr = noise(i, 3, seed), ns = noise(i, 4, seed);
        cells.push_back(EchoCell{40 + 560 * nx + 9.0 * frame, 70 + 340 * ny - 5.0 * frame, 22 + 55 * nr,
                                 0.35 + 0.6 * ns});
    }
    return cells;
}

std::uint8_t echo_level(double intensity) {
    static const double kThresholds[] = {0.12, 0.25, 0.40, 0.55, 0.70, 0.85, 1.00, 1.20};
    int level = -1;
    for (int i = 0; i < 8; ++i) {
        if (intensity >= kThresholds[i]) level = i;
    }
    return level < 0 ? 0 : static_cast<std::uint8_t>(kEcho + level);
}

}  // namespace

void paint_radar(Canvas& canvas, const LandMask& land, std::uint32_t seed, int frame) {
    std::vector<double> intensity(static_cast<std::size_t>(kWidth) * kHeight, 0.0);
    for (const auto& cell : echo_cells(seed, frame)) {
        const int r = static_cast<int>(cell.radius) + 1;
        for (int y = static_cast<int>(cell.y) - r; y <= static_cast<int>(cell.y) + r; ++y) {
            for (int x = static_cast<int>(cell.x) - r; x <= static_cast<int>(cell.x) + r; ++x) {
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                double dx = x - cell.x, dy = y - cell.y;
                double d2 = (dx * dx + dy * dy) / (cell.radius * cell.radius);
                if (d2 < 1.0) intensity[static_cast<std::size_t>(y) * kWidth + x] += cell.strength * (1.0 - d2);
            }
        }
    }
    for (int y = kTitleHeight; y < kLegendTop; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            double value = intensity[static_cast<std::size_t>(y) * kWidth + x];
            if (value > 0.0) value += 0.12 * (noise(x / 3, y / 3, seed + frame) - 0.5);
            std::uint8_t echo = echo_level(value);
            canvas.set(x, y, echo ? echo : land.is_land(x, y) ? kRadarLand : kRadarWater);
        }
    }
}

Canvas paint_radar_frame(const PictureRequest& request, const LandMask& land, int frame) {
    Canvas canvas(kWidth, kHeight, kRadarLand);
    paint_radar(canvas, land, seed_of("radar/" + request.area), frame);
    draw_radar_legend(canvas);
    std::string title;
    if (request.kind == PictureKind::SiteRadar) {
        const int cx = kWidth / 2, cy = (kTitleHeight + kLegendTop) / 2;
        for (int r = 50; r <= 200; r += 50) canvas.ring(cx, cy, r, kRing);
        canvas.fill_disc(cx, cy, 3, kWhite);
        title = upper(request.area) + " RADAR" + (request.label.empty() ? "" : " - " + upper(request.label));
    } else {
        title = "REGIONAL RADAR - " + upper(request.area);
    }
    draw_title(canvas, title);
    return canvas;
}

}  // namespace nimbrel_service
