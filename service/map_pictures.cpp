// Weather maps: colour bands of a quantity, satellite clouds and fronts.
#include <cmath>
#include <string>

#include "service/picture_painters.h"
#include "service/picture_style.h"

namespace nimbrel_service {

namespace {

// Colour bands of a quantity over the land (and the sea for jet stream and
// visibility).
void paint_field(Canvas& canvas, const LandMask& land, const std::string& type, std::uint32_t seed,
                 int frame) {
    const bool everywhere = type == "jt" || type == "vs";
    const double tilt = type == "st" || type == "hi" ? 0.35 : type == "wc" || type == "snow" ? -0.35 : 0.0;
    const SmoothField field(kWidth, kHeight, seed, 0.35 * frame);
    for (int y = kTitleHeight; y < kLegendTop; ++y) {
        const double row_tilt = tilt * (static_cast<double>(y) / kHeight - 0.5);
        for (int x = 0; x < kWidth; ++x) {
            bool shown = everywhere || land.is_land(x, y);
            canvas.set(x, y, shown ? scale_colour(field.at(x, y) + row_tilt) : kWater);
        }
    }
}

// Cloud tops seen from a satellite: greys over land and sea.
void paint_satellite(Canvas& canvas, const LandMask& land, bool infrared, std::uint32_t seed, int frame) {
    const SmoothField field(kWidth, kHeight, seed, 0.3 * frame, 1.6);
    for (int y = kTitleHeight; y < kLegendTop; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool on_land = land.is_land(x, y);
            std::uint8_t colour = infrared ? static_cast<std::uint8_t>(on_land ? kGrey + 6 : kGrey + 3)
                                           : (on_land ? kLand : kWater);
            double cloud = field.at(x, y) + 0.08 * noise(x / 2, y / 2, seed);
            if (cloud > 0.55) {
                int grey = static_cast<int>((cloud - 0.55) * 70.0) + 14;
                colour = static_cast<std::uint8_t>(kGrey + (grey > 31 ? 31 : grey));
            }
            canvas.set(x, y, colour);
        }
    }
}

// Isobars of a pressure field with a cold and a warm front across it.
void paint_fronts(Canvas& canvas, const LandMask& land, std::uint32_t seed, int frame) {
    const SmoothField field(kWidth, kHeight, seed, 0.2 * frame);
    for (int y = kTitleHeight; y < kLegendTop; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            double p = field.at(x, y) * 8.0;
            bool isobar = std::fabs(p - std::round(p)) < 0.035;
            canvas.set(x, y, isobar ? kIsobar : land.is_land(x, y) ? kLand : kWater);
        }
    }
    const double a = seed_angle(seed, 5);
    for (int x = 60; x < 580; ++x) {
        int cold = static_cast<int>(140 + 80 * std::sin(x * 0.008 + a) + 6 * frame);
        int warm = static_cast<int>(300 + 60 * std::cos(x * 0.010 - a) - 4 * frame);
        canvas.fill_rect(x, cold, 2, 4, kColdFront);
        canvas.fill_rect(x, warm, 2, 4, kWarmFront);
        if (x % 28 == 0) canvas.fill_disc(x, cold + 6, 4, kColdFront);
        if (x % 28 == 14) canvas.fill_disc(x, warm - 3, 4, kWarmFront);
    }
}

}  // namespace

Canvas paint_map_frame(const PictureRequest& request, const LandMask& land, int frame) {
    Canvas canvas(kWidth, kHeight, kWater);
    const std::uint32_t seed = seed_of(request.area + "/" + request.type);
    const std::string& type = request.type;
    if (type == "rd") {
        paint_radar(canvas, land, seed, frame);
        draw_radar_legend(canvas);
    } else if (type == "vi" || type == "ir") {
        paint_satellite(canvas, land, type == "ir", seed, frame);
        draw_legend(canvas, {{kGrey + 31u, "HIGH CLOUD"}, {kGrey + 18u, "LOW CLOUD"}});
    } else if (type == "sf") {
        paint_fronts(canvas, land, seed, frame);
        draw_legend(canvas, {{kColdFront, "COLD FRONT"}, {kWarmFront, "WARM FRONT"}, {kIsobar, "ISOBARS"}});
    } else {
        paint_field(canvas, land, type, seed, frame);
        draw_scale_legend(canvas, "LOW", "HIGH");
    }
    if (type != "rd") draw_outlines(canvas, land, seed_of(request.area));
    draw_title(canvas, upper(std::string(map_type_label(type)) + " - " + request.area));
    return canvas;
}

}  // namespace nimbrel_service
