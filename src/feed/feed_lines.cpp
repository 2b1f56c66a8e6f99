/*
 * Cuts a feed into pieces of bounded length, from memory or from a file. Both sources measure a
 * piece with Feed_piece_length, step over all of it and only then cut it at a NUL, so bytes after
 * a NUL are skipped and do not come back as another line.
 */
#include "feed/feed_lines.h"

#include <cstring>

namespace {

std::string_view Cut_at_nul(std::string_view piece) {
    const void* nul = std::memchr(piece.data(), '\0', piece.size());
    if (!nul) return piece;
    return piece.substr(0, static_cast<const char*>(nul) - piece.data());
}

}  // namespace

// A line of 250 bytes including its newline gives pieces of 199 and 51 bytes.
std::size_t Feed_piece_length(std::string_view rest) {
    std::size_t window = rest.size() < Feed_piece_max ? rest.size() : Feed_piece_max;
    const void* end = std::memchr(rest.data(), '\n', window);
    if (!end) return window;
    return static_cast<std::size_t>(static_cast<const char*>(end) - rest.data()) + 1;
}

bool Feed_text_lines::Next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    std::string_view rest = text_.substr(pos_);
    std::size_t n = Feed_piece_length(rest);
    pos_ += n;
    line = Cut_at_nul(rest.substr(0, n));
    return true;
}

Feed_file_lines::Feed_file_lines(const char* path) : file_(std::fopen(path, "rb")) {}

Feed_file_lines::~Feed_file_lines() {
    if (file_) std::fclose(file_);
}

// Moves the unread bytes to the front, which overwrites the line handed out before, then reads
// until the buffer is full or fread returns nothing.
void Feed_file_lines::Refill() {
    if (begin_ > 0) {
        std::memmove(buffer_, buffer_ + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    while (!at_end_ && end_ < sizeof buffer_) {
        std::size_t got = std::fread(buffer_ + end_, 1, sizeof buffer_ - end_, file_);
        end_ += got;
        if (got == 0) at_end_ = true;
    }
}

bool Feed_file_lines::Next(std::string_view& line) {
    if (!file_) return false;
    // Refilling while less than a full piece is left keeps a line from being split at the buffer's
    // end.
    if (end_ - begin_ < Feed_piece_max && !at_end_) Refill();
    if (begin_ == end_) return false;
    std::string_view rest(buffer_ + begin_, end_ - begin_);
    std::size_t n = Feed_piece_length(rest);
    begin_ += n;
    line = Cut_at_nul(rest.substr(0, n));
    return true;
}
