#include "links/print_feed.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "feed/metar_parser.h"
#include "feed/records.h"
#include "feed/station_order.h"
#include "links/feed_json.h"

namespace {

// Empty when `path` is a regular file this process can read; else the reason.
std::string Unreadable_reason(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a folder";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::strerror(errno);
    char byte;
    const bool readable = std::fread(&byte, 1, 1, file) == 1 || !std::ferror(file);
    const int read_error = errno;
    std::fclose(file);
    if (!readable) return std::strerror(read_error);
    return {};
}

}  // namespace

Printed_feed Print_feed(const std::string& path, std::time_t now) {
    Printed_feed printed;
    const std::string reason = Unreadable_reason(path);
    if (!reason.empty()) {
        printed.error = "nimbrel: cannot read the feed " + path + ": " + reason;
        return printed;
    }
    Reset_records();
    Read_home_feed_file(path.c_str(), now, {Shown_location, Conditions});
    Put_in_distance_order(Conditions);
    printed.ok = true;
    printed.json = Feed_records_json();
    return printed;
}
