#include "brand/brand_parse.h"

#include <cstdint>
#include <vector>

#include "base/config.h"
#include "base/text_values.h"
#include "base/url_value.h"
#include "base/web_address.h"

namespace {

// A brand value becomes an address only when it is a plain web address.
bool Usable_address(std::string_view value) {
    return Is_web_address(value);
}

// The line mentions a web address somewhere (the condition for the address
// rows, which otherwise leave the line to the rows after them).
bool Mentions_address(std::string_view line) {
    return Contains(line, "http://") || Contains(line, "https://");
}

// "key%s" into an address field: the first word after the key, when the
// line starts with the key and the word is a web address.
template <std::size_t N>
void Read_address(std::string_view line, std::string_view key, Text<N>& field) {
    std::string_view word;
    if (Key_word(line, key, word) && Usable_address(word)) field = word;
}

// "key%s" into a plain text field.
template <std::size_t N>
void Read_word(std::string_view line, std::string_view key, Text<N>& field) {
    std::string_view word;
    if (Key_word(line, key, word)) field = word;
}

void Read_colour(std::string_view line, std::string_view key, int& colour, bool& given) {
    if (Read_brand_colour(line, key, colour)) given = true;
}

void Read_include_us(std::string_view line, Brand_record& r) {
    constexpr std::string_view key = "Global.url.base.includeus=";
    if (!Starts_with(line, key)) return;
    std::int64_t value = 0;
    if (!Read_whole_number(line.substr(key.size()), value)) return;
    if (value < INT32_MIN || value > INT32_MAX) return;
    r.include_us = static_cast<int>(value);
}

void Read_right_pane(std::string_view line, Brand_record& r, const Brand_location& location) {
    constexpr std::string_view key = "Global.include.toprightpane=";
    std::string_view value;
    if (!Key_word(line, key, value)) return;
    if (!Contains(line, "#")) {
        if (Usable_address(value)) {
            r.include_toprightpane = value;
            r.toprightpane_template.clear();
        }
        return;
    }
    r.toprightpane_template = value;
    Fill_right_pane(r, location);
}

void Read_title(std::string_view line, std::string_view key, Brand_record& r,
                Brand_parse_outcome& outcome) {
    const std::string_view title = Trim(Text_from(line, key.size()));
    r.application_title = title;
    outcome.title_read = true;
}

void Read_buy_button(std::string_view line, std::string_view key, Brand_record& r,
                     Brand_parse_outcome& outcome) {
    const std::string_view text = Text_from(line, key.size());
    r.buy_button_text = text;
    const std::string_view label = Trim(r.buy_button_text.view());
    outcome.buy_button_read = true;
    outcome.buy_button_shown = !label.empty();
    outcome.buy_button_label = std::string(label);
}

enum class Needs { Nothing, Address };

struct Row {
    std::string_view key;
    Needs needs;
    void (*apply)(std::string_view line, std::string_view key, Brand_record& r,
                  const Brand_location& location, Brand_parse_outcome& outcome);
};

#define ADDRESS_ROW(KEY, FIELD)                                                              \
    Row {                                                                                    \
        KEY, Needs::Address,                                                                 \
            [](std::string_view l, std::string_view k, Brand_record& r, const Brand_location&, \
               Brand_parse_outcome&) { Read_address(l, k, r.FIELD); }                        \
    }
#define WORD_ROW(KEY, FIELD)                                                                 \
    Row {                                                                                    \
        KEY, Needs::Nothing,                                                                 \
            [](std::string_view l, std::string_view k, Brand_record& r, const Brand_location&, \
               Brand_parse_outcome&) { Read_word(l, k, r.FIELD); }                           \
    }
#define COLOUR_ROW(KEY, FIELD)                                                               \
    Row {                                                                                    \
        KEY, Needs::Nothing,                                                                 \
            [](std::string_view l, std::string_view k, Brand_record& r, const Brand_location&, \
               Brand_parse_outcome&) { Read_colour(l, k, r.FIELD, r.colour_given.FIELD); }   \
    }

void Nothing_to_set(std::string_view, std::string_view, Brand_record&, const Brand_location&,
                    Brand_parse_outcome&) {}

// Each line is given to the first row whose key it contains (and, for an
// address row, which mentions a web address); later rows are not tried.
const Row Rows[] = {
    ADDRESS_ROW("Global.url.FAQ=", url_faq),
    {"Global.url.base.includeus=", Needs::Address,
     [](std::string_view l, std::string_view, Brand_record& r, const Brand_location&,
        Brand_parse_outcome&) { Read_include_us(l, r); }},
    ADDRESS_ROW("Global.include.topleftlogo=", include_topleftlogo),
    ADDRESS_ROW("Global.url.topleftlogo=", url_topleftlogo),
    {"Global.url.update=", Needs::Address, Nothing_to_set},
    {"Global.include.topad=", Needs::Address, Nothing_to_set},
    {"Global.include.toprightpane=", Needs::Address,
     [](std::string_view l, std::string_view, Brand_record& r, const Brand_location& loc,
        Brand_parse_outcome&) { Read_right_pane(l, r, loc); }},
    {"Global.ico.linkicon=", Needs::Address,
     [](std::string_view l, std::string_view k, Brand_record& r, const Brand_location&,
        Brand_parse_outcome& o) {
         Read_address(l, k, r.ico_linkicon);
         o.brandicon_read = true;
     }},
    COLOUR_ROW("Global.color.bgroundcolor=", color_bground),
    COLOUR_ROW("Global.color.fgroundcolor=", color_fground),
    COLOUR_ROW("Global.font.creditstextcolor=", font_creditstextcolor),
    COLOUR_ROW("Global.color.dialcolor=", color_dial),
    COLOUR_ROW("Global.color.dialbackground=", color_dialbackground),
    COLOUR_ROW("Global.color.thermometer=", color_thermometer),
    COLOUR_ROW("Global.color.dropdowncolor=", color_dropdown),
    COLOUR_ROW("Global.color.dropdowntext=", color_dropdowntext),
    WORD_ROW("Global.image.bgroundliveimage=", image_bgroundlive),
    WORD_ROW("Global.image.bgroundforeimage=", image_bgroundfore),
    {"File.application.title=", Needs::Nothing,
     [](std::string_view l, std::string_view k, Brand_record& r, const Brand_location&,
        Brand_parse_outcome& o) { Read_title(l, k, r, o); }},
    COLOUR_ROW("Global.font.textcolor=", font_textcolor),
    COLOUR_ROW("Global.color.dialneedle=", color_dialneedle),
    WORD_ROW("Global.font.texttype=", font_texttype),
    COLOUR_ROW("Global.font.titlecolor=", font_titlecolor),
    WORD_ROW("Global.font.titletype=", font_titletype),
    ADDRESS_ROW("Global.image.conditioniconbase=", image_conditioniconbase),
    {"Global.advertisement.buybuttontext=", Needs::Nothing,
     [](std::string_view l, std::string_view k, Brand_record& r, const Brand_location&,
        Brand_parse_outcome& o) { Read_buy_button(l, k, r, o); }},
    ADDRESS_ROW("Global.advertisement.buybuttonurl=", buy_button_url),
};

bool Is_hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int Hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// The pieces of a "#" template; runs of "#" count as one separator.
std::vector<std::string_view> Template_pieces(std::string_view value) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= value.size() && pieces.size() < 9) {
        std::size_t end = value.find('#', start);
        if (end == std::string_view::npos) end = value.size();
        if (end > start) pieces.push_back(value.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// The next line as a 200-byte line buffer would hold it.
std::string_view Next_line(std::string_view content, std::size_t& pos) {
    const std::size_t start = pos;
    std::size_t end = start;
    while (end < content.size() && end - start < Brand_line_capacity) {
        if (content[end++] == '\n') break;
    }
    pos = end;
    std::string_view line = content.substr(start, end - start);
    const std::size_t nul = line.find('\0');
    return nul == std::string_view::npos ? line : line.substr(0, nul);
}

}  // namespace

bool Read_brand_colour(std::string_view line, std::string_view key, int& colour) {
    if (!Starts_with(line, key)) return false;
    std::string_view rest = line.substr(key.size());
    if (rest.empty() || rest[0] != '#') return false;
    rest.remove_prefix(1);
    std::size_t digits = 0;
    std::uint32_t value = 0;
    while (digits < rest.size() && Is_hex(rest[digits])) {
        if (digits == 8) return false;
        value = value * 16 + static_cast<std::uint32_t>(Hex_value(rest[digits]));
        ++digits;
    }
    if (digits == 0 || value > 0xFFFFFF) return false;
    colour = static_cast<int>(value);
    return true;
}

std::string Right_pane_address(std::string_view template_value, const Brand_location& location) {
    if (!location.state.empty() && !location.city.empty()) {
        const std::vector<std::string_view> pieces = Template_pieces(template_value);
        auto piece = [&](std::size_t n) {
            return n <= pieces.size() ? std::string(pieces[n - 1]) : std::string();
        };
        return piece(1) + Url_value(location.state) + piece(3) + Url_value(location.city) +
               piece(5);
    }
    if (!location.international.empty()) {
        return Server_address(std::string(location.feed_server),
                              "auto/tessaly/global/stations/" +
                                  Url_value(location.international) + ".html?PROMO=RIGHT");
    }
    return std::string();
}

bool Fill_right_pane(Brand_record& record, const Brand_location& location) {
    if (record.toprightpane_template.empty()) return false;
    const std::string address = Right_pane_address(record.toprightpane_template.view(), location);
    if (address.empty() || !Usable_address(address) || record.include_toprightpane == address)
        return false;
    record.include_toprightpane = address;
    return true;
}

void Apply_brand_line(std::string_view line, Brand_record& record,
                      const Brand_location& location, Brand_parse_outcome& outcome) {
    if (Contains(line, "Global.url.base=") && Mentions_address(line))
        Read_address(line, "Global.url.base=", record.url_base);
    for (const Row& row : Rows) {
        if (!Contains(line, row.key)) continue;
        if (row.needs == Needs::Address && !Mentions_address(line)) continue;
        row.apply(line, row.key, record, location, outcome);
        return;
    }
}

Brand_parse_outcome Parse_brand_text(std::string_view content, Brand_record& record,
                                     Text<200>& version_applied, const Brand_location& location) {
    Brand_parse_outcome outcome;
    constexpr std::string_view version_key = "File.version=";
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::string_view line = Next_line(content, pos);
        std::string_view version;
        if (!Starts_with(line, "#") && Key_word(line, version_key, version)) {
            record.file_version = version;
            if (record.file_version == version_applied) {
                outcome.stopped_at_version = true;
                return outcome;
            }
            version_applied = record.file_version;
        }
        Apply_brand_line(line, record, location, outcome);
    }
    return outcome;
}
