#pragma once
// The version file the weather service publishes ("upgrade.txt"): its first
// line is a list of fields separated by ",": a name (not used), the newest
// version as a decimal number, and the address of the download page. Each
// field is its first blank-separated word; fields after the third are
// ignored, and missing ones count as empty.
#include <string>
#include <string_view>

struct Version_file {
    bool has_line = false;  // false: no first line, so nothing is to change
    float latest = 0.0f;    // 0 when the version field is not a number
    std::string url;        // the download page as given (may be anything)
};

// Reads the first line of `text` (at most 199 bytes; the rest of a longer line
// is not read). The version number reads the same in every locale.
Version_file Read_version_file(std::string_view text);

// True when `latest` names a newer version than `last_version`, the newest
// this build knows.
bool Newer_version(float latest, float last_version);
