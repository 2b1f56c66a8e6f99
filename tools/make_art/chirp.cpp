#include "chirp.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kLength = 0.30;  // seconds
constexpr double kPeak = 0.5;     // of full scale: audible, never harsh

struct Glide {
    double start, duration;  // seconds
    double from_hz, to_hz;   // exponential sweep between these
    double level;            // 0..1
};

constexpr Glide kNotes[] = {
    {0.000, 0.090, 1400.0, 2100.0, 0.85},
    {0.125, 0.165, 1600.0, 2650.0, 1.00},
};

// A bell-shaped envelope over x in [0, 1] that rises in the first fifth and
// then falls away: zero at both ends, so no click.
double Envelope(double x) {
    if (x <= 0.0 || x >= 1.0) return 0.0;
    const double s = std::sin(kPi * std::pow(x, 0.45));
    return s * s;
}

}  // namespace

std::vector<std::int16_t> Chirp_samples(unsigned rate) {
    const auto count = static_cast<std::size_t>(std::lround(kLength * rate));
    std::vector<double> mix(count, 0.0);
    for (const Glide& note : kNotes) {
        const auto first = static_cast<std::size_t>(std::lround(note.start * rate));
        const auto n = static_cast<std::size_t>(std::lround(note.duration * rate));
        double phase = 0.0;
        for (std::size_t i = 0; i < n && first + i < count; ++i) {
            const double x = static_cast<double>(i) / n;
            const double hz = note.from_hz * std::pow(note.to_hz / note.from_hz, x);
            phase += 2.0 * kPi * hz / rate;
            // A touch of the second harmonic makes it a chirp, not a beep.
            const double wave = std::sin(phase) + 0.15 * std::sin(2.0 * phase);
            mix[first + i] += note.level * Envelope(x) * wave / 1.15;
        }
    }
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double v = std::clamp(mix[i] * kPeak, -1.0, 1.0);
        samples[i] = static_cast<std::int16_t>(std::lround(v * 32767.0));
    }
    return samples;
}
