#include "service/weather_pictures.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "service/canvas.h"
#include "service/gif_encoder.h"
#include "service/picture_terrain.h"
#include "service/text_utils.h"

namespace nimbrel_service {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kTitleHeight = 24;
constexpr int kLegendTop = kHeight - 24;

// Palette indices.
constexpr std::uint8_t kWhite = 1, kTitle = 2, kWater = 3, kLand = 4, kBorder = 5, kCoast = 6,
                       kLandGrey = 7, kRadarLand = 8, kRadarWater = 9, kRing = 10, kLegend = 11,
                       kTextGrey = 12, kColdFront = 13, kWarmFront = 14, kIsobar = 15;
constexpr std::uint8_t kScale = 16;  // 16 colours, low to high
constexpr std::uint8_t kEcho = 32;   // 8 radar reflectivity levels, light to heavy
constexpr std::uint8_t kWarning = 40, kWatch = 41, kStatement = 42, kHail = 44, kWindReport = 45,
                       kSky = 46, kSun = 47, kCloud = 48, kStormCore = 49;
constexpr std::uint8_t kGrey = 64;   // 32 greys, dark to light

Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](int x, int y) {
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return Rgb{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

const Palette& palette() {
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

struct LegendEntry {
    std::uint8_t colour;
    std::string name;
};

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

std::uint8_t scale_colour(double v) {
    int band = static_cast<int>(v * 16.0);
    if (band < 0) band = 0;
    if (band > 15) band = 15;
    return static_cast<std::uint8_t>(kScale + band);
}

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

}  // namespace

std::string paint_picture(const PictureRequest& request) {
    GifPicture picture;
    picture.palette = palette();
    picture.frame_delay_cs = request.delay_cs;
    std::vector<Canvas> frames;
    switch (request.kind) {
        case PictureKind::Map: {
            const LandMask land(kWidth, kHeight, seed_of(request.area), request.area == "us" ? 0.8 : 0.65);
            for (int f = 0; f < request.frames; ++f) frames.push_back(paint_map_frame(request, land, f));
            break;
        }
        case PictureKind::RegionalRadar:
        case PictureKind::SiteRadar: {
            const LandMask land(kWidth, kHeight, seed_of(request.area), 0.7);
            for (int f = 0; f < request.frames; ++f) frames.push_back(paint_radar_frame(request, land, f));
            break;
        }
        case PictureKind::Tropical: frames.push_back(paint_tropical()); break;
        case PictureKind::BrandIcon: frames.push_back(paint_brand_icon()); break;
        default: frames.push_back(paint_severe(request, LandMask(kWidth, kHeight, seed_of("us"), 0.8))); break;
    }
    picture.width = frames.front().width();
    picture.height = frames.front().height();
    for (const auto& frame : frames) picture.frames.push_back(frame.pixels());
    return encode_gif(picture);
}

std::string PictureCache::get(const PictureRequest& request) {
    const std::string key = picture_key(request);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = pictures_.find(key);
        if (found != pictures_.end()) return found->second;
    }
    std::string gif = paint_picture(request);
    std::lock_guard<std::mutex> lock(mutex_);
    return pictures_.emplace(key, std::move(gif)).first->second;
}

}  // namespace nimbrel_service
