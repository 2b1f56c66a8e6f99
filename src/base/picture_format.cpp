#include "base/picture_format.h"

namespace {

bool Starts_with(std::string_view bytes, std::string_view start) {
    return bytes.substr(0, start.size()) == start;
}

}  // namespace

// Signatures: GIF "GIF87a"/"GIF89a"; PNG 89 50 4E 47 0D 0A 1A 0A; JPEG
// FF D8 FF; BMP "BM"; ICO reserved 0, type 1, then a non-zero image count.
const char* Picture_format(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (Starts_with(bytes, "GIF87a"sv) || Starts_with(bytes, "GIF89a"sv)) return "gif";
    if (Starts_with(bytes, "\x89PNG\r\n\x1a\n"sv)) return "png";
    if (Starts_with(bytes, "\xFF\xD8\xFF"sv)) return "jpeg";
    if (Starts_with(bytes, "BM"sv) && bytes.size() >= 14) return "bmp";
    if (bytes.size() >= 6 && Starts_with(bytes, "\x00\x00\x01\x00"sv) &&
        (bytes[4] != 0 || bytes[5] != 0))
        return "ico";
    return "";
}
