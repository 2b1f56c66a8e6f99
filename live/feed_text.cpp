#include "live/feed_text.h"

namespace nimbrel_live {

namespace {

// Phrases the program's feed reader acts on wherever they stand in a line.
constexpr std::string_view kPagePhrases[] = {
    "Internal Server Error", "The page cannot be displayed", "city not found", "/Region/",
    "RESULTS=list",
};

// The next character of UTF-8 `text` from `at`, moving `at` past it; a byte
// that starts no valid sequence counts as one character outside Latin-1.
unsigned next_character(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(at++);
    if (first < 0x80) return first;
    int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
    if (more < 0 || first > 0xF4) return 0xFFFD;
    unsigned code = first & (0x3F >> more);
    for (; more > 0; --more) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) return 0xFFFD;
        code = (code << 6) | (byte(at++) & 0x3F);
    }
    return code;
}

// The letters of Latin Extended-A (U+0100 to U+017F) without their marks,
// so a Polish L with stroke is written "L" rather than "?".
constexpr char kExtendedA[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(sizeof kExtendedA == 0x80 + 1, "one letter per character");

char single_byte(unsigned code) {
    if (code >= 0x100 && code < 0x180) return kExtendedA[code - 0x100];
    if (code > 0xFF) return '?';
    return static_cast<char>(code);
}

char feed_character(unsigned code) {
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) return ' ';
    if (code == ':' || code == '=') return ' ';
    return single_byte(code);
}

bool is_alphanumeric(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool holds_page_phrase(std::string_view text) {
    for (std::string_view phrase : kPagePhrases) {
        if (text.find(phrase) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

std::string feed_text(std::string_view text, std::size_t most) {
    std::string out;
    bool blank = false;
    for (std::size_t at = 0; at < text.size() && out.size() < most;) {
        const char c = feed_character(next_character(text, at));
        if (c == ' ') {
            blank = !out.empty();
            continue;
        }
        if (blank && out.size() + 1 < most) out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    if (holds_page_phrase(out)) return {};
    return out;
}

std::string latin1_line(std::string_view text, std::size_t most) {
    std::string out;
    for (std::size_t at = 0; at < text.size() && out.size() < most;) {
        const unsigned code = next_character(text, at);
        if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0)) out.push_back(' ');
        else out.push_back(single_byte(code));
    }
    return out;
}

std::string station_id(std::string_view text, std::size_t most) {
    std::string out;
    for (char c : text)
        if (is_alphanumeric(c) && out.size() < most) out.push_back(c);
    return out;
}

std::string feed_word(std::string_view text, std::size_t most) {
    std::string out;
    for (char c : text)
        if ((is_alphanumeric(c) || c == '_' || c == '-') && out.size() < most) out.push_back(c);
    return out;
}

}  // namespace nimbrel_live
