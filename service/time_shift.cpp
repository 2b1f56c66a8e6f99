#include "service/time_shift.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "service/shared/text_utils.h"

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

// Day of the month of the `nth` (1-based) Sunday of `month` in `year`, or of
// the last one when `nth` is 0.
int sunday_of(int year, int month, int nth) {
    std::tm first{};
    first.tm_year = year - 1900;
    first.tm_mon = month - 1;
    first.tm_mday = 1;
    first.tm_hour = 12;
    const std::time_t t = timegm(&first);
    std::tm day{};
    gmtime_r(&t, &day);
    const int first_sunday = 1 + (7 - day.tm_wday) % 7;
    if (nth > 0) return first_sunday + 7 * (nth - 1);
    static const int days_in[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int last = days_in[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
    return first_sunday + 7 * ((last - first_sunday) / 7);
}

std::time_t utc_moment(int year, int month, int day, int hour) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    return timegm(&tm);
}

}  // namespace

bool parse_summer_time(const std::string& word, Summer_time& rule) {
    if (word == "none") rule = Summer_time::None;
    else if (word == "us") rule = Summer_time::Us;
    else if (word == "eu") rule = Summer_time::Eu;
    else return false;
    return true;
}

int utc_offset_at(std::time_t t, int standard_offset_hours, Summer_time rule) {
    if (rule == Summer_time::None) return standard_offset_hours;
    std::tm utc{};
    gmtime_r(&t, &utc);
    const int year = utc.tm_year + 1900;
    std::time_t begins = 0, ends = 0;
    if (rule == Summer_time::Us) {
        // 02:00 local standard time, and 02:00 local summer time.
        begins = utc_moment(year, 3, sunday_of(year, 3, 2), 2 - standard_offset_hours);
        ends = utc_moment(year, 11, sunday_of(year, 11, 1), 1 - standard_offset_hours);
    } else {
        begins = utc_moment(year, 3, sunday_of(year, 3, 0), 1);
        ends = utc_moment(year, 10, sunday_of(year, 10, 0), 1);
    }
    return t >= begins && t < ends ? standard_offset_hours + 1 : standard_offset_hours;
}

std::string shift_to_now(const std::string& feed, std::time_t now, int standard_offset_hours,
                         Summer_time rule) {
    const int offset_now = utc_offset_at(now, standard_offset_hours, rule);
    const int offset_then = utc_offset_at(kSampleCaptureTime, standard_offset_hours, rule);
    const std::int64_t seconds = static_cast<std::int64_t>(now) - kSampleCaptureTime;
    const std::int64_t days =
        local_day(now, offset_now) - local_day(kSampleCaptureTime, offset_then);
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
        } else if (starts_with(line, "TZOFFSET:")) {
            out += "TZOFFSET:" + std::to_string(offset_now);
        } else {
            out += line;
        }
        out += '\n';
    }
    return out;
}

}  // namespace nimbrel_service
