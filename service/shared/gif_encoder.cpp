#include "service/shared/gif_encoder.h"

#include <algorithm>

// Layout and LZW coding follow "Graphics Interchange Format, Version 89a"
// (CompuServe, 1990): 8-bit minimum code size, codes written least
// significant bit first, the code width growing to 12 bits and a clear code
// when the table is full.

namespace nimbrel_service {

namespace {

constexpr int kMinCodeSize = 8;
constexpr int kClearCode = 1 << kMinCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kMaxCode = 4095;

void put_u16(std::string& out, int value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// Packs codes into bytes and the bytes into data sub-blocks of at most 255.
class CodeWriter {
public:
    explicit CodeWriter(std::string& out) : out_(out) {}

    void put(int code, int width) {
        bits_ |= static_cast<std::uint32_t>(code) << bit_count_;
        bit_count_ += width;
        while (bit_count_ >= 8) {
            byte(static_cast<std::uint8_t>(bits_ & 0xFF));
            bits_ >>= 8;
            bit_count_ -= 8;
        }
    }

    // Writes the last partial byte, the last sub-block and the block terminator.
    void finish() {
        if (bit_count_ > 0) byte(static_cast<std::uint8_t>(bits_ & 0xFF));
        bits_ = 0;
        bit_count_ = 0;
        flush();
        out_.push_back('\0');
    }

private:
    void byte(std::uint8_t b) {
        block_.push_back(static_cast<char>(b));
        if (block_.size() == 255) flush();
    }
    void flush() {
        if (block_.empty()) return;
        out_.push_back(static_cast<char>(block_.size()));
        out_ += block_;
        block_.clear();
    }

    std::string& out_;
    std::string block_;
    std::uint32_t bits_ = 0;
    int bit_count_ = 0;
};

// LZW-codes one frame's indices into image data sub-blocks.
void write_image_data(std::string& out, const std::vector<std::uint8_t>& pixels) {
    out.push_back(static_cast<char>(kMinCodeSize));
    // next_code[prefix * 256 + index]: the code of prefix followed by index, 0 when none.
    std::vector<std::uint16_t> next_code(static_cast<std::size_t>(kMaxCode + 1) * 256, 0);
    CodeWriter writer(out);
    int width = kMinCodeSize + 1;
    int last_code = kEndCode;
    writer.put(kClearCode, width);
    int prefix = -1;
    for (std::uint8_t index : pixels) {
        if (prefix < 0) {
            prefix = index;
            continue;
        }
        std::uint16_t& known = next_code[static_cast<std::size_t>(prefix) * 256 + index];
        if (known != 0) {
            prefix = known;
            continue;
        }
        writer.put(prefix, width);
        known = static_cast<std::uint16_t>(++last_code);
        if (last_code >= (1 << width)) ++width;
        if (last_code == kMaxCode) {
            writer.put(kClearCode, width);
            std::fill(next_code.begin(), next_code.end(), 0);
            width = kMinCodeSize + 1;
            last_code = kEndCode;
        }
        prefix = index;
    }
    if (prefix >= 0) writer.put(prefix, width);
    writer.put(kClearCode, width);
    writer.put(kEndCode, kMinCodeSize + 1);
    writer.finish();
}

void write_loop_extension(std::string& out) {
    out += "\x21\xFF\x0B";
    out += "NETSCAPE2.0";
    out += std::string("\x03\x01\x00\x00\x00", 5);
}

void write_frame_delay(std::string& out, int delay_cs) {
    out += "\x21\xF9\x04";
    out.push_back('\x04');  // keep the frame in place, no transparent colour
    put_u16(out, delay_cs);
    out.push_back('\0');
    out.push_back('\0');
}

}  // namespace

std::string encode_gif(const GifPicture& picture) {
    const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height;
    if (picture.width <= 0 || picture.height <= 0 || picture.width > 65535 ||
        picture.height > 65535 || picture.frames.empty()) {
        return {};
    }
    for (const auto& frame : picture.frames) {
        if (frame.size() != size) return {};
    }
    std::string out = "GIF89a";
    put_u16(out, picture.width);
    put_u16(out, picture.height);
    out.push_back('\xF7');  // global palette of 256 entries, 8 bits a primary
    out.push_back('\0');    // background colour index
    out.push_back('\0');    // square pixels
    for (const Rgb& colour : picture.palette) {
        out.push_back(static_cast<char>(colour.r));
        out.push_back(static_cast<char>(colour.g));
        out.push_back(static_cast<char>(colour.b));
    }
    const bool animated = picture.frames.size() > 1;
    if (animated) write_loop_extension(out);
    for (const auto& frame : picture.frames) {
        if (animated) write_frame_delay(out, picture.frame_delay_cs);
        out.push_back('\x2C');
        put_u16(out, 0);
        put_u16(out, 0);
        put_u16(out, picture.width);
        put_u16(out, picture.height);
        out.push_back('\0');  // no local palette, not interlaced
        write_image_data(out, frame);
    }
    out.push_back('\x3B');
    return out;
}

}  // namespace nimbrel_service
