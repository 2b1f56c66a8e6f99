#pragma once
// Icon files: the ICO container with one 32-bit BMP image per size.
#include <QImage>
#include <cstdint>
#include <vector>

// The bytes of an ICO file holding the images in the given order, each as a
// 32-bit bottom-up BMP entry with straight (not premultiplied) alpha and the
// 1-bit AND mask that readers without alpha support use (set where a pixel is
// fully transparent). Images must be 1 to 256 pixels on each side; an empty
// vector is returned otherwise.
std::vector<std::uint8_t> Ico_bytes(const std::vector<QImage>& images);
