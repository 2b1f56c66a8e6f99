// Advisory maps and the brand icon.
#include <cmath>
#include <string>

#include "service/picture_painters.h"
#include "service/picture_style.h"

namespace nimbrel_service {

Canvas paint_severe(const PictureRequest& request, const LandMask& land) {
    Canvas canvas(kWidth, kHeight, kWater);
    for (int y = kTitleHeight; y < kLegendTop; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (land.is_land(x, y)) canvas.set(x, y, kLandGrey);
        }
    }
    const std::uint32_t seed = seed_of("severe/" + std::to_string(static_cast<int>(request.kind)));
    auto spot = [seed](int i, int salt, int low, int span) {
        return low + static_cast<int>(noise(i, salt, seed) * span);
    };
    switch (request.kind) {
        case PictureKind::SevereNow:
            for (int i = 0; i < 3; ++i)
                canvas.fill_rect(spot(i, 1, 80, 420), spot(i, 2, 80, 260), spot(i, 3, 60, 90), spot(i, 4, 40, 70), kWatch);
            for (int i = 0; i < 4; ++i)
                canvas.fill_ellipse(spot(i, 5, 80, 480), spot(i, 6, 80, 300), spot(i, 7, 8, 18), spot(i, 8, 6, 12), kWarning);
            for (int i = 0; i < 3; ++i)
                canvas.fill_ellipse(spot(i, 9, 60, 500), spot(i, 10, 80, 300), spot(i, 11, 20, 30), spot(i, 12, 14, 20), kStatement);
            draw_legend(canvas, {{kWarning, "WARNING"}, {kWatch, "WATCH"}, {kStatement, "STATEMENT"}});
            draw_title(canvas, "CURRENT WATCHES AND WARNINGS");
            break;
        case PictureKind::SevereToday:
        case PictureKind::SevereTomorrow: {
            int cx = spot(0, 1, 220, 200), cy = spot(0, 2, 200, 100);
            canvas.fill_ellipse(cx, cy, 190, 120, kStatement);
            canvas.fill_ellipse(cx + 20, cy + 10, 120, 75, kWatch);
            canvas.fill_ellipse(cx + 30, cy + 15, 55, 35, kWarning);
            draw_legend(canvas, {{kStatement, "MARGINAL"}, {kWatch, "SLIGHT"}, {kWarning, "MODERATE"}});
            draw_title(canvas, request.kind == PictureKind::SevereToday ? "SEVERE OUTLOOK - TODAY"
                                                                       : "SEVERE OUTLOOK - TOMORROW");
            break;
        }
        default:  // storm reports
            for (int i = 0; i < 60; ++i) {
                std::uint8_t colour = i % 7 == 0 ? kWarning : i % 2 ? kWindReport : kHail;
                canvas.fill_disc(spot(i, 1, 120, 380), spot(i, 2, 110, 250), 4, colour);
            }
            draw_legend(canvas, {{kWarning, "TORNADO"}, {kWindReport, "WIND"}, {kHail, "HAIL"}});
            draw_title(canvas, "STORM REPORTS - TODAY");
    }
    draw_outlines(canvas, land, seed_of("us"));
    return canvas;
}

Canvas paint_tropical() {
    Canvas canvas(kWidth, kHeight, kWater);
    const LandMask land(kWidth, kHeight, seed_of("atlantic"), 0.25);
    for (int y = kTitleHeight; y < kLegendTop; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (land.is_land(x, y) && x < 260) canvas.set(x, y, kLandGrey);
        }
    }
    const int cx = 430, cy = 250;
    for (int i = 0; i < 600; ++i) {
        double a = i * 0.045, r = 6 + i * 0.22;
        canvas.fill_disc(cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a)),
                         12 - i / 60, kCloud);
    }
    canvas.ring(cx, cy, 14, kStormCore);
    canvas.ring(cx, cy, 15, kStormCore);
    canvas.fill_disc(cx, cy, 5, kStormCore);
    draw_legend(canvas, {{kStormCore, "HURRICANE"}, {kCloud, "CLOUD BANDS"}});
    draw_title(canvas, "TROPICAL OUTLOOK");
    return canvas;
}

Canvas paint_brand_icon() {
    Canvas canvas(32, 32, kSky);
    canvas.fill_disc(12, 12, 8, kSun);
    canvas.fill_ellipse(20, 22, 10, 5, kCloud);
    canvas.fill_disc(16, 19, 5, kCloud);
    canvas.fill_disc(23, 18, 6, kCloud);
    return canvas;
}

}  // namespace nimbrel_service
