#pragma once
// Windows bitmaps: 24 bits per pixel, uncompressed.
#include <QImage>
#include <cstdint>
#include <vector>

// The bytes of a 24-bit bottom-up BMP file of the image, each row padded to a
// multiple of four bytes. Transparency is dropped: the image should already
// be opaque. An empty image gives an empty vector.
std::vector<std::uint8_t> Bmp24_bytes(const QImage& image);
