// The made-up geography under the service's pictures: land and sea, and
// smooth fields of a quantity, all drawn from a seed so the same code always
// gives the same picture. Fields are sums of a few sine waves, evaluated
// from per-row and per-column tables (angle-sum identities) so a 640 x 480
// picture costs a few multiplications a pixel.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace nimbrel_service {

// FNV-1a hash of a code, as a seed.
std::uint32_t seed_of(std::string_view text);
// An angle in [0, 2 pi) drawn from the seed; different salts give different angles.
double seed_angle(std::uint32_t seed, int salt);
// A repeatable noise value in [0, 1) for a grid point.
double noise(int x, int y, std::uint32_t seed);

class LandMask {
public:
    // About `land_share` of the picture (0 to 1) is land, in smooth blobs.
    LandMask(int width, int height, std::uint32_t seed, double land_share);
    // Points outside the picture are sea.
    bool is_land(int x, int y) const;

private:
    int width_, height_;
    std::vector<std::uint8_t> land_;
};

class SmoothField {
public:
    // The field at `phase` (animation frames step it), with distances
    // multiplied by `scale` (above 1: smaller features).
    SmoothField(int width, int height, std::uint32_t seed, double phase, double scale = 1.0);
    // Roughly 0 to 1; x and y must lie inside the picture.
    double at(int x, int y) const;

private:
    struct Axis {
        std::vector<double> sin, cos;
    };
    static Axis axis(int n, double step, double offset);
    Axis x1_, y1_, x2_, y2_, x3_, y3_;
};

}  // namespace nimbrel_service
