// A small GIF89a writer: one 256-colour palette, one or more full-size frames.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace nimbrel_service {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

using Palette = std::array<Rgb, 256>;

struct GifPicture {
    int width = 0;
    int height = 0;
    Palette palette{};
    // Each frame holds width x height palette indices, row by row from the top.
    std::vector<std::vector<std::uint8_t>> frames;
    // Time each frame stays, in hundredths of a second (animations only).
    int frame_delay_cs = 50;
};

// The GIF file of the picture. More than one frame makes an animation that
// loops for ever. Frames of the wrong size, or no frame at all, give an
// empty result.
std::string encode_gif(const GifPicture& picture);

}  // namespace nimbrel_service
