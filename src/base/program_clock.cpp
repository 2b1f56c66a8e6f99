#include "base/program_clock.h"

#include <chrono>
#include <cstdlib>
#include <cerrno>

namespace {

struct Clock_start {
    int scale = 1;
    std::time_t wall = 0;
    double real = 0;  // the wall clock with fractions, when `steady` was taken
    std::chrono::steady_clock::time_point steady;
};

Clock_start& Started() {
    static Clock_start start;
    return start;
}

}  // namespace

int Parse_time_scale(const char* text) {
    if (!text || !*text) return 1;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0') return 1;
    if (errno == ERANGE) return value > 0 ? Longest_time_scale : 1;
    if (value < 1) return 1;
    return value > Longest_time_scale ? Longest_time_scale : static_cast<int>(value);
}

std::time_t Scaled_time(std::time_t start, double elapsed_real, int scale) {
    if (elapsed_real < 0) elapsed_real = 0;
    return start + static_cast<std::time_t>(elapsed_real * scale);
}

void Start_program_clock(const char* text) {
    Clock_start& s = Started();
    s.scale = Parse_time_scale(text);
    s.wall = std::time(nullptr);
    s.steady = std::chrono::steady_clock::now();
    const std::chrono::duration<double> real = std::chrono::system_clock::now().time_since_epoch();
    s.real = real.count();
}

Program_clock_origin Program_clock_started() { return {Started().wall, Started().real}; }

int Program_time_scale() { return Started().scale; }

std::time_t Program_now() {
    const Clock_start& s = Started();
    if (s.scale <= 1) return std::time(nullptr);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - s.steady;
    return Scaled_time(s.wall, elapsed.count(), s.scale);
}
