#include "base/fixed_format.h"

#include <charconv>
#include <cstring>

namespace {

// Room for the widest double in fixed notation (309 integer digits), a sign,
// a point and the most decimals allowed.
constexpr std::size_t Fixed_buffer_size = 320 + Max_fixed_decimals;

int Effective_decimals(int decimals) {
    if (decimals < 0) return 6;
    if (decimals > Max_fixed_decimals) return Max_fixed_decimals;
    return decimals;
}

// std::to_chars in fixed notation is defined as printf's "%.*f" in the "C"
// locale and never consults the process locale.
std::size_t Fixed_chars(char* buf, double value, int decimals) {
    std::to_chars_result r = std::to_chars(buf, buf + Fixed_buffer_size, value,
                                           std::chars_format::fixed, Effective_decimals(decimals));
    if (r.ec != std::errc()) return 0;
    return static_cast<std::size_t>(r.ptr - buf);
}

}  // namespace

std::size_t Format_fixed(char* out, std::size_t size, double value, int decimals) {
    if (out == nullptr || size == 0) return 0;
    char buf[Fixed_buffer_size];
    std::size_t n = Fixed_chars(buf, value, decimals);
    if (n > size - 1) n = size - 1;
    std::memcpy(out, buf, n);
    out[n] = '\0';
    return n;
}

std::string Fixed_text(double value, int decimals) {
    char buf[Fixed_buffer_size];
    return std::string(buf, Fixed_chars(buf, value, decimals));
}
