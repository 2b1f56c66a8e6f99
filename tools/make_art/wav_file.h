#pragma once
// Wave files: uncompressed PCM, 16-bit, mono.
#include <cstdint>
#include <vector>

// The bytes of a RIFF/WAVE file holding the samples as 16-bit mono PCM at
// the given rate in samples per second.
std::vector<std::uint8_t> Wav_bytes(const std::vector<std::int16_t>& samples, unsigned rate);
