// Feeds the version-file reader arbitrary bytes as the downloaded
// "upgrade.txt". Besides the sanitizers' checks: a first line is found exactly
// when there are bytes; the version is a finite number; the download address
// is one word of at most 199 bytes taken from the first line, without commas;
// only the first line counts (the same file with other lines after it, or
// without them, reads the same); the same file read twice reads the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "links/version_file.h"

namespace {

bool Same(const Version_file& a, const Version_file& b) {
    return a.has_line == b.has_line && a.url == b.url &&
           (a.latest == b.latest || (std::isnan(a.latest) && std::isnan(b.latest)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Version_file file = Read_version_file(text);
    if (file.has_line != !text.empty()) std::abort();
    if (!std::isfinite(file.latest)) std::abort();
    if (file.url.size() > 199) std::abort();
    for (char c : file.url)
        if (c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0') std::abort();

    const std::size_t end = text.find_first_of(std::string_view("\n\0", 2));
    const std::string_view first = text.substr(0, end);
    if (!file.url.empty() && first.find(file.url) == std::string_view::npos) std::abort();
    if (!first.empty() && !Same(Read_version_file(first), file)) std::abort();
    if (!text.empty() &&
        !Same(Read_version_file(std::string(first) + "\nOther,9.9,http://other.test/\n"), file))
        std::abort();
    if (!Same(Read_version_file(text), file)) std::abort();
    if (Newer_version(file.latest, 1.0f) != (file.latest > 1.0f)) std::abort();
    return 0;
}
