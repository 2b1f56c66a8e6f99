#pragma once
// The lines of a feed as the parsers see them. A feed is read at most 199
// bytes at a time: a piece runs up to and including its line end, or stops
// after 199 bytes, and each piece counts as a line of its own (so a longer line
// is read in pieces). A piece ends at its first NUL byte, since a NUL ends a
// line's text. Bytes are not decoded.
#include <cstddef>
#include <cstdio>
#include <string_view>

constexpr std::size_t Feed_piece_max = 199;

class Feed_line_source {
public:
    virtual ~Feed_line_source() = default;
    // Puts the next line in `line` (valid until the next call); false at the end.
    virtual bool Next(std::string_view& line) = 0;
};

// The lines of feed text held in memory (not copied: `text` must outlive it).
class Feed_text_lines final : public Feed_line_source {
public:
    explicit Feed_text_lines(std::string_view text) : text_(text) {}
    bool Next(std::string_view& line) override;

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The lines of a file, read through a fixed buffer, so any file size takes the
// same memory. An unreadable file has no lines and Is_open() is false.
class Feed_file_lines final : public Feed_line_source {
public:
    explicit Feed_file_lines(const char* path);
    ~Feed_file_lines() override;
    Feed_file_lines(const Feed_file_lines&) = delete;
    Feed_file_lines& operator=(const Feed_file_lines&) = delete;

    bool Is_open() const { return file_ != nullptr; }
    bool Next(std::string_view& line) override;

private:
    void Refill();

    std::FILE* file_ = nullptr;
    bool at_end_ = false;
    std::size_t begin_ = 0, end_ = 0;
    char buffer_[1 << 16];
};

// Length of the piece of `rest` that makes the next line (0 only when `rest`
// is empty).
std::size_t Feed_piece_length(std::string_view rest);
