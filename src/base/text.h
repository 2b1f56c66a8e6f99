#pragma once
// Text<N>: a fixed-capacity, NUL-terminated text of at most N-1 bytes.
// Everything put into it is cut to fit; nothing ever writes past its end.
// Feed texts stay bytes here (Windows-1252); they become Unicode only where
// they reach Qt.
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
class Text {
    static_assert(N >= 1, "a text holds at least its terminator");

public:
    static constexpr std::size_t capacity = N;

    Text() = default;
    Text(std::string_view s) { assign(s); }  // NOLINT: converting on purpose
    Text(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }  // NOLINT

    Text& operator=(std::string_view s) { return assign(s); }
    Text& operator=(const char* s) { return assign(s ? std::string_view(s) : std::string_view()); }
    template <std::size_t M>
    Text& operator=(const Text<M>& other) { return assign(other.view()); }

    // Copies s up to its first NUL byte, cut to N-1 bytes.
    Text& assign(std::string_view s) {
        std::size_t n = 0;
        while (n < s.size() && n < N - 1 && s[n] != '\0') ++n;
        if (n != 0) std::memmove(buf_, s.data(), n);  // s may lie inside this text
        buf_[n] = '\0';
        return *this;
    }

    Text& append(std::string_view s) {
        std::size_t len = size();
        std::size_t n = 0;
        while (n < s.size() && len + n < N - 1 && s[n] != '\0') ++n;
        if (n != 0) std::memcpy(buf_ + len, s.data(), n);
        buf_[len + n] = '\0';
        return *this;
    }

    // printf-style; the result is cut to fit.
    Text& format(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
        va_list args;
        va_start(args, fmt);
        int r = std::vsnprintf(buf_, N, fmt, args);
        va_end(args);
        if (r < 0) buf_[0] = '\0';
        return *this;
    }

    void clear() { buf_[0] = '\0'; }
    bool empty() const { return buf_[0] == '\0'; }
    std::size_t size() const { return std::strlen(buf_); }
    const char* c_str() const { return buf_; }
    std::string_view view() const { return std::string_view(buf_, size()); }
    std::string str() const { return std::string(view()); }
    char operator[](std::size_t i) const { return i < N ? buf_[i] : '\0'; }

    // Replaces every byte `from` by `to` (e.g. blanks by underscores).
    void replace(char from, char to) {
        for (std::size_t i = 0; buf_[i] != '\0'; ++i)
            if (buf_[i] == from) buf_[i] = to;
    }

    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }
    friend bool operator!=(const Text& a, std::string_view b) { return a.view() != b; }
    template <std::size_t M>
    friend bool operator==(const Text& a, const Text<M>& b) { return a.view() == b.view(); }

private:
    char buf_[N] = {};
};
