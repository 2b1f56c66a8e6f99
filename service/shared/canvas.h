// An indexed-colour drawing surface for the pictures of the sample service
// and of the live gateway.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace nimbrel_service {

class Canvas {
public:
    Canvas(int width, int height, std::uint8_t colour = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // Points outside the canvas are ignored by every drawing call.
    void set(int x, int y, std::uint8_t colour);
    std::uint8_t at(int x, int y) const;
    void fill_rect(int x, int y, int w, int h, std::uint8_t colour);
    void fill_disc(int cx, int cy, int radius, std::uint8_t colour);
    void ring(int cx, int cy, int radius, std::uint8_t colour);
    // Filled ellipse with half-axes rx and ry.
    void fill_ellipse(int cx, int cy, int rx, int ry, std::uint8_t colour);
    // Text in a 5 x 7 capital-letter font (lower case drawn as capitals;
    // characters the font lacks drawn as blanks), each dot `scale` pixels.
    // Gives the x just after the text.
    int text(int x, int y, std::string_view text, std::uint8_t colour, int scale = 2);
    static int text_width(std::string_view text, int scale = 2);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace nimbrel_service
