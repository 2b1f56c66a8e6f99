#pragma once
// Fixed-point number text that reads the same in every locale.
//
// The C library's "%0.*f" takes its decimal point from LC_NUMERIC, so a user
// with a comma-decimal locale would see "29,92" and write it into files that
// other programs read. These helpers give exactly what "%0.*f" gives in the
// "C" locale (same rounding, "-0" for small negatives, "nan"/"inf"), whatever
// the process locale is.
#include <cstddef>
#include <string>

#include "base/text.h"

// Largest number of decimals honoured; more are cut to this. A negative count
// means six, as in printf.
constexpr int Max_fixed_decimals = 30;

// Writes value with `decimals` places into out (NUL-terminated, cut to fit
// size - 1 bytes). Returns the number of bytes written, without the NUL.
// Nothing is written when size is 0.
std::size_t Format_fixed(char* out, std::size_t size, double value, int decimals);

// The same as a std::string.
std::string Fixed_text(double value, int decimals);

// The same into a fixed-capacity text (cut to fit).
template <std::size_t N>
Text<N>& Format_fixed(Text<N>& out, double value, int decimals) {
    char buf[N];
    Format_fixed(buf, N, value, decimals);
    out = buf;
    return out;
}
