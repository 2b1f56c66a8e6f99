#include "service/time_shift.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "service/text_utils.h"

namespace nimbrel_service {

namespace {

constexpr const char* kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                     "Friday", "Saturday", "Sunday"};

// Whole days since 1970-01-01 in a zone `offset_hours` from UTC.
std::int64_t local_day(std::time_t t, int offset_hours) {
    std::int64_t seconds = static_cast<std::int64_t>(t) + offset_hours * 3600LL;
    std::int64_t day = seconds / 86400;
    if (seconds % 86400 < 0) --day;
    return day;
}

// "Time:1718139180" with `key` "Time:" gives the number, or false.
bool observation_time(std::string_view line, std::string_view key, std::int64_t& value) {
    if (!starts_with(line, key)) return false;
    std::string_view number = line.substr(key.size());
    while (!number.empty() && number.front() == ' ') number.remove_prefix(1);
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() && result.ptr == number.data() + number.size();
}

std::string shifted_weekday(const std::string& line, std::int64_t days) {
    std::string_view name = std::string_view(line).substr(8);
    for (int i = 0; i < 7; ++i) {
        if (name == kWeekdays[i]) {
            std::int64_t shifted = ((i + days) % 7 + 7) % 7;
            return std::string("DayFull:") + kWeekdays[shifted];
        }
    }
    return line;
}

}  // namespace

std::string shift_to_now(const std::string& feed, std::time_t now, int utc_offset_hours) {
    const std::int64_t seconds = static_cast<std::int64_t>(now) - kSampleCaptureTime;
    const std::int64_t days =
        local_day(now, utc_offset_hours) - local_day(kSampleCaptureTime, utc_offset_hours);
    std::string out;
    out.reserve(feed.size() + 64);
    for (const auto& line : split_lines(feed)) {
        std::int64_t when = 0;
        if (observation_time(line, "Time:", when)) {
            out += "Time:" + std::to_string(when + seconds);
        } else if (observation_time(line, "Date:", when)) {
            out += "Date:" + std::to_string(when + seconds);
        } else if (starts_with(line, "DayFull:")) {
            out += shifted_weekday(line, days);
        } else {
            out += line;
        }
        out += '\n';
    }
    return out;
}

}  // namespace nimbrel_service
