#pragma once
// "nimbrel --print-feed FILE": a saved home feed read by the program's own
// parser, at `now`, and the records it fills as JSON (feed_json.h), the
// stations in the table's distance order.
#include <ctime>
#include <string>

struct Printed_feed {
    bool ok = false;
    std::string json;   // when ok
    std::string error;  // otherwise: one line naming the file and the reason
};

Printed_feed Print_feed(const std::string& path, std::time_t now);
