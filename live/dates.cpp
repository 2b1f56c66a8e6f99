#include "live/dates.h"

#include <cmath>
#include <cstdio>

namespace nimbrel_live {

namespace {

bool digits_at(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

long days_from_civil(int year, int month, int day) {
    long y = year;
    const unsigned m = static_cast<unsigned>(month), d = static_cast<unsigned>(day);
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

Civil_date civil_from_days(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

std::optional<Civil_date> read_date(std::string_view text) {
    Civil_date d;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    if (!digits_at(text, 0, 4, d.year) || !digits_at(text, 5, 2, d.month) || !digits_at(text, 8, 2, d.day))
        return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > days_in_month(d.year, d.month)) return std::nullopt;
    return d;
}

std::string date_text(const Civil_date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year % 10000, d.month % 100, d.day % 100);
    return text;
}

std::optional<std::time_t> read_time_stamp(std::string_view text, int* offset_minutes) {
    const auto date = read_date(text.substr(0, 10));
    int hour = 0, minute = 0, second = 0;
    if (!date || text.size() < 16 || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' ||
        !digits_at(text, 11, 2, hour) || !digits_at(text, 14, 2, minute) || hour > 23 || minute > 59)
        return std::nullopt;
    std::size_t at = 16;
    if (at < text.size() && text[at] == ':') {
        if (!digits_at(text, at + 1, 2, second) || second > 60) return std::nullopt;
        at += 3;
        if (at < text.size() && text[at] == '.') {
            ++at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        }
    }
    int offset = 0;
    if (at < text.size() && text[at] == 'Z' && at + 1 == text.size()) {
        offset = 0;
    } else if (at + 6 == text.size() && (text[at] == '+' || text[at] == '-') && text[at + 3] == ':') {
        int oh = 0, om = 0;
        if (!digits_at(text, at + 1, 2, oh) || !digits_at(text, at + 4, 2, om) || oh > 18 || om > 59)
            return std::nullopt;
        offset = (oh * 60 + om) * (text[at] == '-' ? -1 : 1);
    } else {
        return std::nullopt;
    }
    if (offset_minutes) *offset_minutes = offset;
    const long long local = static_cast<long long>(days_of(*date)) * 86400 + hour * 3600 + minute * 60 + second;
    return static_cast<std::time_t>(local - offset * 60LL);
}

Civil_date local_date(std::time_t now, double utc_offset_hours) {
    const long long local = static_cast<long long>(now) + std::llround(utc_offset_hours * 3600.0);
    long long days = local / 86400;
    if (local % 86400 < 0) --days;
    return civil_from_days(static_cast<long>(days));
}

}  // namespace nimbrel_live
