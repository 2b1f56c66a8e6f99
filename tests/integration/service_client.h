// A bare HTTP/1.1 client for the sample-service tests: it shows exactly what
// came over the socket and how the connection ended, which fault modes need.
#pragma once

#include <chrono>
#include <string>

namespace service_test {

struct RawReply {
    enum class End { Closed, Reset, TimedOut, NoConnection };

    int status = 0;            // 0 when no status line arrived
    std::string head;          // status line and headers
    std::string body;          // everything after the blank line
    long content_length = -1;  // -1 without a Content-Length header
    End end = End::NoConnection;
    std::chrono::milliseconds elapsed{0};
};

// GETs `target` ("/auto/...") from 127.0.0.1:`port` and reads until the
// server closes, resets, or `timeout` passes without the answer ending.
RawReply raw_get(int port, const std::string& target,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(8000));

// The value of a "Key:" line of a feed text, or empty.
std::string feed_value(const std::string& feed, const std::string& key);

}  // namespace service_test
