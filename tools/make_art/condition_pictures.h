#pragma once
// The condition pictures shown for the current conditions and each forecast
// day: square, opaque tiles (a 24-bit bitmap holds no transparency), so each
// tile carries its own background, tinted by the weather's mood.
#include <QImage>
#include <string>
#include <vector>

constexpr int kConditionPictureSize = 64;

// Draws one picture from its recipe: a tile name, then the elements painted
// on it back to front (see resources/art/conditions.txt). False, with the
// reason in `error`, for a recipe with an unknown word or no tile.
bool Draw_condition(const std::vector<std::string>& recipe, QImage& picture, std::string& error);
