#include "base/startup_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

bool Tracing() {
    static const bool on = std::getenv("NIMBREL_STARTUP_TRACE") != nullptr;
    return on;
}

}  // namespace

void Startup_mark(const char* what) {
    if (!Tracing()) return;
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point origin = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - origin).count();
    std::fprintf(stderr, "nimbrel: start-up %7.1f ms %s\n", ms, what);
}
