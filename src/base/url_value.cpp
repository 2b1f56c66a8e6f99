#include "base/url_value.h"

namespace {

// Length of the UTF-8 sequence that starts at text[i], or 0 when the bytes
// there are not a valid one (overlong forms and surrogates included).
std::size_t Utf8_sequence(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) n = 4;
    else return 0;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (i + n > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

bool Is_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8_sequence(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool Is_unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

// Every byte of `bytes` that `keep` refuses written as "%XX".
template <typename Keep>
std::string Percent_encoded(std::string_view bytes, Keep keep) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (keep(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace

std::string Text_as_utf8(std::string_view text) {
    if (Is_utf8(text)) return std::string(text);
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string_view First_characters(std::string_view text, std::size_t count) {
    if (!Is_utf8(text)) return text.substr(0, count);
    std::size_t end = 0;
    for (std::size_t n = 0; end < text.size() && n < count; ++n) {
        ++end;  // past the lead byte, then past its continuation bytes
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return text.substr(0, end);
}

std::string Url_value(std::string_view text) {
    return Percent_encoded(Text_as_utf8(text), Is_unreserved);
}

std::string Url_search_value(std::string_view text) {
    return Percent_encoded(Text_as_utf8(text),
                           [](unsigned char c) { return Is_unreserved(c) || c == '+'; });
}

std::string Request_safe(std::string_view text) {
    return Percent_encoded(text, [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}
