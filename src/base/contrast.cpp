#include "base/contrast.h"

#include <cmath>
#include <utility>

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double Relative_luminance(int rgb) {
    return 0.2126 * Linear((rgb >> 16) & 0xFF) + 0.7152 * Linear((rgb >> 8) & 0xFF) +
           0.0722 * Linear(rgb & 0xFF);
}

double Contrast_ratio(int a, int b) {
    double la = Relative_luminance(a), lb = Relative_luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

bool Readable_on(int text, int background) {
    return Contrast_ratio(text, background) >= Readable_contrast;
}

int Readable_text_colour(int background, std::initializer_list<int> preferred) {
    for (int colour : preferred)
        if (Readable_on(colour, background)) return colour;
    return Contrast_ratio(Black_rgb, background) >= Contrast_ratio(White_rgb, background)
               ? Black_rgb
               : White_rgb;
}
