#include "service/picture_terrain.h"

#include <cmath>

namespace nimbrel_service {

std::uint32_t seed_of(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

double seed_angle(std::uint32_t seed, int salt) {
    return static_cast<double>((seed >> (salt % 24)) % 1000) / 1000.0 * 2.0 * M_PI;
}

double noise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 374761393u) ^
                      (static_cast<std::uint32_t>(y) * 668265263u);
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

// v = 0.45 sin(0.009x + a) + 0.40 cos(0.012y - b) + 0.30 sin(0.007(x + y) + c)
//   + 0.15 cos(0.031x + a - 0.027y); land where v is above a threshold.
LandMask::LandMask(int width, int height, std::uint32_t seed, double land_share)
    : width_(width), height_(height), land_(static_cast<std::size_t>(width) * height) {
    const double a = seed_angle(seed, 0), b = seed_angle(seed, 7), c = seed_angle(seed, 13);
    const double threshold = 0.9 * (1.0 - 2.0 * land_share);
    std::vector<double> xs(width), xs3(width), xc3(width), xs4(width), xc4(width);
    for (int x = 0; x < width; ++x) {
        xs[x] = 0.45 * std::sin(0.009 * x + a);
        xs3[x] = std::sin(0.007 * x + c);
        xc3[x] = std::cos(0.007 * x + c);
        xs4[x] = std::sin(0.031 * x + a);
        xc4[x] = std::cos(0.031 * x + a);
    }
    for (int y = 0; y < height; ++y) {
        const double ty = 0.40 * std::cos(0.012 * y - b);
        const double s3 = std::sin(0.007 * y), c3 = std::cos(0.007 * y);
        const double s4 = std::sin(0.027 * y), c4 = std::cos(0.027 * y);
        for (int x = 0; x < width; ++x) {
            double v = xs[x] + ty + 0.30 * (xs3[x] * c3 + xc3[x] * s3) + 0.15 * (xc4[x] * c4 + xs4[x] * s4);
            land_[static_cast<std::size_t>(y) * width + x] = v > threshold;
        }
    }
}

bool LandMask::is_land(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return land_[static_cast<std::size_t>(y) * width_ + x] != 0;
}

SmoothField::Axis SmoothField::axis(int n, double step, double offset) {
    Axis a{std::vector<double>(n), std::vector<double>(n)};
    for (int i = 0; i < n; ++i) {
        a.sin[i] = std::sin(step * i + offset);
        a.cos[i] = std::cos(step * i + offset);
    }
    return a;
}

// f = 0.5 + 0.22 sin(X1) cos(Y1) + 0.16 sin(X2 + Y2) + 0.10 cos(X3 - Y3), with
// X1 = 0.0105 s x + a + p, Y1 = 0.0131 s y - b, X2 = 0.0063 s x + b - 0.7 p,
// Y2 = 0.01071 s y, X3 = 0.021 s x + 1.3 a + 1.4 p, Y3 = 0.021 s y.
SmoothField::SmoothField(int width, int height, std::uint32_t seed, double phase, double scale) {
    const double a = seed_angle(seed, 2), b = seed_angle(seed, 11);
    x1_ = axis(width, 0.0105 * scale, a + phase);
    y1_ = axis(height, 0.0131 * scale, -b);
    x2_ = axis(width, 0.0063 * scale, b - 0.7 * phase);
    y2_ = axis(height, 0.01071 * scale, 0.0);
    x3_ = axis(width, 0.021 * scale, 1.3 * a + 1.4 * phase);
    y3_ = axis(height, 0.021 * scale, 0.0);
}

double SmoothField::at(int x, int y) const {
    return 0.5 + 0.22 * x1_.sin[x] * y1_.cos[y] +
           0.16 * (x2_.sin[x] * y2_.cos[y] + x2_.cos[x] * y2_.sin[y]) +
           0.10 * (x3_.cos[x] * y3_.cos[y] + x3_.sin[x] * y3_.sin[y]);
}

}  // namespace nimbrel_service
