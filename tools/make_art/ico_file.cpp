/*
 * Serialises images into an icon file in memory: a file header, one directory entry for each
 * image, then the image data. Ico_bytes computes every offset from Entry_bytes before Put_entry
 * writes any pixels, so the two must agree on size to the byte.
 */
#include "ico_file.h"

#include "byte_sink.h"

namespace {

constexpr unsigned kDirHeader = 6;
constexpr unsigned kDirEntry = 16;
constexpr unsigned kInfoHeader = 40;

// Pads one bit per pixel to a multiple of 4 bytes: width 16 gives 4 bytes, width 48 gives 8.
unsigned Mask_row_bytes(int width) { return ((width + 31) / 32) * 4; }

// Header, colour and mask together: 16x16 gives 40 + 1024 + 64 = 1128.
unsigned Entry_bytes(const QImage& img) {
    return kInfoHeader + 4u * img.width() * img.height() +
           Mask_row_bytes(img.width()) * img.height();
}

// One entry: BITMAPINFOHEADER with the height doubled (colour rows and mask
// rows), BGRA rows from the bottom up, then the mask rows, also bottom up.
void Put_entry(Byte_sink& out, const QImage& src) {
    // Undoes premultiplied alpha and fixes the pixel layout, which the QRgb casts below depend on.
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    out.u32(kInfoHeader);
    out.i32(w);
    out.i32(2 * h);
    out.u16(1);   // planes
    out.u16(32);  // bits per pixel
    out.u32(0);   // no compression
    out.u32(Entry_bytes(img) - kInfoHeader);
    out.i32(0);
    out.i32(0);
    out.u32(0);
    out.u32(0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.u8(qBlue(row[x]));
            out.u8(qGreen(row[x]));
            out.u8(qRed(row[x]));
            out.u8(qAlpha(row[x]));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (unsigned b = 0; b < Mask_row_bytes(w); ++b) {
            unsigned bits = 0;
            for (int i = 0; i < 8; ++i) {
                const int x = static_cast<int>(b * 8) + i;
                // The leftmost pixel takes the highest bit. The width test comes first so padding
                // columns are never read and stay 0.
                if (x < w && qAlpha(row[x]) == 0) bits |= 0x80u >> i;
            }
            out.u8(bits);
        }
    }
}

}  // namespace

std::vector<std::uint8_t> Ico_bytes(const std::vector<QImage>& images) {
    if (images.empty() || images.size() > 0xFFFF) return {};
    for (const QImage& img : images) {
        if (img.width() < 1 || img.height() < 1 || img.width() > 256 || img.height() > 256)
            return {};
    }
    Byte_sink out;
    out.u16(0);  // reserved
    out.u16(1);  // type: icon
    out.u16(static_cast<unsigned>(images.size()));
    // The first image starts right after the directory: with four images, 6 + 4 * 16 = 70. If that
    // image is 16x16, the second starts at 1198.
    std::uint32_t offset = kDirHeader + kDirEntry * static_cast<std::uint32_t>(images.size());
    for (const QImage& img : images) {
        out.u8(img.width() & 0xFF);  // 256 is written as 0
        out.u8(img.height() & 0xFF);
        out.u8(0);   // no palette
        out.u8(0);   // reserved
        out.u16(1);  // planes
        out.u16(32);
        out.u32(Entry_bytes(img));
        out.u32(offset);
        offset += Entry_bytes(img);
    }
    // Same order as the directory, because the offsets were summed in it.
    for (const QImage& img : images) Put_entry(out, img);
    return out.bytes();
}
