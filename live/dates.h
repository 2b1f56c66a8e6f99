// Civil dates and the time stamps the sources write, read without the C
// library's time zone state (the gateway answers on several threads).
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace nimbrel_live {

struct Civil_date {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil), and back.
long days_from_civil(int year, int month, int day);
Civil_date civil_from_days(long days);

inline long days_of(const Civil_date& d) { return days_from_civil(d.year, d.month, d.day); }

bool is_leap_year(int year);
// Days in `month` of `year`.
int days_in_month(int year, int month);

// "YYYY-MM-DD" as a date; nothing for any other text or a day the month does
// not have.
std::optional<Civil_date> read_date(std::string_view text);
// "YYYY-MM-DD"
std::string date_text(const Civil_date& date);

// An ISO 8601 time stamp as the sources write them, "YYYY-MM-DDTHH:MM" with
// optional seconds (and fraction) and an offset "Z", "+HH:MM" or "-HH:MM",
// as Unix seconds; its offset in minutes in `offset_minutes` when given.
// Nothing for any other text. A stamp without an offset is not accepted: it
// names no moment.
std::optional<std::time_t> read_time_stamp(std::string_view text, int* offset_minutes = nullptr);

// The local date at `now` for a place `utc_offset_hours` from UTC.
Civil_date local_date(std::time_t now, double utc_offset_hours);

}  // namespace nimbrel_live
