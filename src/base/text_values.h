#pragma once
// Reading values out of feed lines, the same way in every locale.
#include <cstdint>
#include <string_view>

// Without the blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view s);

// The first run of non-blank bytes after any leading blanks; false when there
// is none.
bool First_word(std::string_view s, std::string_view& word);

// "Key:%s": the first word after `key` when the line starts with it; false
// when the line does not, or nothing follows.
bool Key_word(std::string_view line, std::string_view key, std::string_view& word);

// A decimal number at the start of `s` (after leading blanks): sign, digits,
// an optional point and fraction, an optional exponent; also "inf" and "nan".
// Readings are kept as 32-bit floats, so a number beyond their range counts as
// not finite (and one too small for them as 0). Nothing follows the C
// library's locale: "29.92" is 29.92 everywhere.
struct Decimal_read {
    enum Kind { None, Finite, Not_finite } kind = None;
    double value = 0.0;  // 0 unless kind is Finite
};
Decimal_read Read_decimal(std::string_view s);

// A whole number at the start of `s` (after leading blanks) in the "%i" way:
// "0x" hexadecimal, a leading "0" octal, else decimal. False when there is no
// number or it does not fit in 64 bits.
bool Read_whole_number(std::string_view s, std::int64_t& value);

// A decimal whole number at the start of `s` (after leading blanks); false
// when there is none or it does not fit in 64 bits.
bool Read_decimal_whole_number(std::string_view s, std::int64_t& value);

// The feed's not-available mark: "N/A" or "NA" anywhere in the text.
bool Is_not_available(std::string_view s);

inline bool Starts_with(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (s[i] != prefix[i]) return false;
    return true;
}

inline bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The text that starts `offset` bytes into `line` (empty when the line is
// shorter).
std::string_view Text_from(std::string_view line, std::size_t offset);
