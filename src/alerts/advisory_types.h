#pragma once
// The advisory types the weather service names on its "WarningType:" lines:
// a three-letter code, the description shown for it, and its severity level
// (1 statement or report, 2 advisory, 3 watch, 4 warning).
#include <string_view>

struct Warning_type {
    const char* code;
    const char* description;
    int level;
};

constexpr int Warning_type_count = 25;

// In the order the codes are tried.
extern const Warning_type Warning_data[Warning_type_count];

// The first type of the table whose code `line` contains, or nullptr when it
// holds none. A line naming two codes counts as the one earlier in the table.
const Warning_type* Find_warning_type(std::string_view line);
