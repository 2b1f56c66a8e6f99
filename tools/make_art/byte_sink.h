#pragma once
// Little-endian byte output for the file writers, and a checked way to put
// the bytes on disk.
#include <cstdint>
#include <string>
#include <vector>

class Byte_sink {
public:
    void u8(unsigned v) { bytes_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void tag(const char (&four)[5]) {
        for (int i = 0; i < 4; ++i) u8(static_cast<unsigned char>(four[i]));
    }
    void append(const std::vector<std::uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Writes the bytes to path, replacing the file. False when the file cannot be
// written in full.
bool Write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);
