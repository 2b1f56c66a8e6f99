#pragma once
// The default alarm and advisory sound.
#include <cstdint>
#include <vector>

// A short two-note chirp, about 0.3 s of 16-bit samples at `rate` samples per
// second: two quick upward glides, the second higher and longer, each faded
// in and out so the sound starts and ends on silence without a click.
std::vector<std::int16_t> Chirp_samples(unsigned rate);
