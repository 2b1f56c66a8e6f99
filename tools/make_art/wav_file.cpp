/*
 * Serialises samples into a complete in-memory wave file, header fields first, then the sample
 * data.
 */
#include "wav_file.h"

#include "byte_sink.h"

std::vector<std::uint8_t> Wav_bytes(const std::vector<std::int16_t>& samples, unsigned rate) {
    constexpr unsigned kChannels = 1, kBits = 16, kBlock = kChannels * kBits / 8;
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * kBlock);
    Byte_sink out;
    out.tag("RIFF");
    // The size excludes this tag and the field itself: 100 samples give 200 data bytes, 236 here
    // and 244 in total.
    out.u32(4 + (8 + 16) + (8 + data_bytes));
    out.tag("WAVE");
    out.tag("fmt ");
    out.u32(16);
    out.u16(1);  // PCM
    out.u16(kChannels);
    out.u32(rate);
    out.u32(rate * kBlock);
    out.u16(kBlock);
    out.u16(kBits);
    out.tag("data");
    out.u32(data_bytes);
    for (std::int16_t s : samples) out.u16(static_cast<std::uint16_t>(s));
    return out.bytes();
}
