#pragma once
// Whether text stays readable on a background: the relative luminance and
// contrast ratio of the web accessibility guidelines, on colours 0xRRGGBB
// (sRGB, no alpha).
#include <initializer_list>

// The contrast the program keeps between body text and its background
// (level AA for normal text).
constexpr double Readable_contrast = 4.5;

constexpr int Black_rgb = 0x000000;
constexpr int White_rgb = 0xFFFFFF;

// 0 for black to 1 for white.
double Relative_luminance(int rgb);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on
// white; the order of the two does not matter.
double Contrast_ratio(int a, int b);

// True when text in `text` on `background` reaches Readable_contrast.
bool Readable_on(int text, int background);

// The text colour for `background`: the first of `preferred` that is
// readable on it, else black or white, whichever contrasts more (black on a
// tie). Every background has a readable choice: one of black and white always
// reaches 4.5:1.
int Readable_text_colour(int background, std::initializer_list<int> preferred = {});
