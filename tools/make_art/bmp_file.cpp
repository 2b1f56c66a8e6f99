/*
 * Builds a complete bitmap file in memory: two headers of 54 bytes together, then the pixel rows
 * from the bottom up.
 */
#include "bmp_file.h"

#include "byte_sink.h"

namespace {

constexpr unsigned kFileHeader = 14;
constexpr unsigned kInfoHeader = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

}  // namespace

std::vector<std::uint8_t> Bmp24_bytes(const QImage& image) {
    if (image.isNull()) return {};
    // Gives every pixel one 32-bit QRgb, whatever the source format, which the cast in the row
    // loop relies on.
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Rounds up to a multiple of four: a width of 5 needs 15 bytes and gets 16, so the loop below
    // adds one zero.
    const unsigned row_bytes = ((3u * w + 3u) / 4u) * 4u;
    const unsigned pixel_bytes = row_bytes * h;

    Byte_sink out;
    out.u8('B');
    out.u8('M');
    out.u32(kFileHeader + kInfoHeader + pixel_bytes);
    out.u16(0);
    out.u16(0);
    out.u32(kFileHeader + kInfoHeader);
    out.u32(kInfoHeader);
    out.i32(w);
    out.i32(h);  // positive: rows stored bottom-up
    out.u16(1);
    out.u16(24);
    out.u32(0);  // no compression
    out.u32(pixel_bytes);
    out.i32(kPixelsPerMetre);
    out.i32(kPixelsPerMetre);
    out.u32(0);
    out.u32(0);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The format stores blue first.
            out.u8(qBlue(row[x]));
            out.u8(qGreen(row[x]));
            out.u8(qRed(row[x]));
        }
        for (unsigned pad = 3u * w; pad < row_bytes; ++pad) out.u8(0);
    }
    return out.bytes();
}
