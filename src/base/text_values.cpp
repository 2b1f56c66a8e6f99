#include "base/text_values.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

bool Is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Skip_blanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && Is_blank(s[i])) ++i;
    return s.substr(i);
}

bool Is_digit(char c) { return c >= '0' && c <= '9'; }

// A number too large or too small for a double: from_chars reports both the
// same way, so the exponent's sign tells them apart (a fraction that small
// needs an exponent within the length of one feed line).
bool Is_underflow(std::string_view matched) {
    std::size_t e = matched.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < matched.size() && matched[e + 1] == '-';
}

bool Read_integer(std::string_view s, int base, bool negative, std::int64_t& value) {
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc()) return false;
    (void)end;
    const std::uint64_t limit = negative ? std::uint64_t(INT64_MAX) + 1 : std::uint64_t(INT64_MAX);
    if (magnitude > limit) return false;
    if (negative)
        value = magnitude == limit ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
    else
        value = static_cast<std::int64_t>(magnitude);
    return true;
}

}  // namespace

std::string_view Trim(std::string_view s) {
    s = Skip_blanks(s);
    std::size_t n = s.size();
    while (n > 0 && Is_blank(s[n - 1])) --n;
    return s.substr(0, n);
}

bool Key_word(std::string_view line, std::string_view key, std::string_view& word) {
    return Starts_with(line, key) && First_word(line.substr(key.size()), word);
}

bool First_word(std::string_view s, std::string_view& word) {
    s = Skip_blanks(s);
    std::size_t n = 0;
    while (n < s.size() && !Is_blank(s[n])) ++n;
    word = s.substr(0, n);
    return n > 0;
}

Decimal_read Read_decimal(std::string_view s) {
    s = Skip_blanks(s);
    // from_chars takes a minus sign but no plus sign.
    if (!s.empty() && s[0] == '+' && s.size() > 1 && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    double v = 0.0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    Decimal_read r;
    if (ec == std::errc::invalid_argument) return r;
    if (ec == std::errc::result_out_of_range) {
        if (Is_underflow(std::string_view(s.data(), end - s.data()))) {
            r.kind = Decimal_read::Finite;
        } else {
            r.kind = Decimal_read::Not_finite;
        }
        return r;
    }
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
        r.kind = Decimal_read::Not_finite;
        return r;
    }
    r.kind = Decimal_read::Finite;
    r.value = v;
    return r;
}

bool Read_whole_number(std::string_view s, std::int64_t& value) {
    s = Skip_blanks(s);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.size() >= 3 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::string_view hex = s.substr(2);
        char c = hex[0];
        bool hex_digit = Is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        // "0x" with no hexadecimal digit after it is the number 0.
        if (!hex_digit) return Read_integer(s, 8, negative, value);
        return Read_integer(hex, 16, negative, value);
    }
    if (!s.empty() && s[0] == '0') return Read_integer(s, 8, negative, value);
    return Read_integer(s, 10, negative, value);
}

bool Read_decimal_whole_number(std::string_view s, std::int64_t& value) {
    s = Skip_blanks(s);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    return Read_integer(s, 10, negative, value);
}

bool Is_not_available(std::string_view s) { return Contains(s, "N/A") || Contains(s, "NA"); }

std::string_view Text_from(std::string_view line, std::size_t offset) {
    return offset < line.size() ? line.substr(offset) : std::string_view();
}
