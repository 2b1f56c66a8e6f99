// The almanac of a place: the normal high and low of the day (the mean of
// the days around it in 1991-2020), the record high and low with their
// years, and the precipitation of the month and the year to date. Worked out
// from daily values of Open-Meteo: its historical archive (GET /v1/archive?
// latitude=..&longitude=..&start_date=..&end_date=..&daily=..&timezone=auto,
// ERA5 reanalysis from 1940, about five days behind) and, for the last days,
// the forecast API's past days (GET /v1/forecast?..&daily=precipitation_sum&
// past_days=92&forecast_days=1&timezone=auto). Both answer an object whose
// "daily" object holds "time" (local dates "YYYY-MM-DD", one a day) and an
// array per variable: "temperature_2m_max" and "temperature_2m_min" (degrees
// C), "precipitation_sum" (mm); null where a day has no value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/dates.h"
#include "live/units.h"

namespace nimbrel_live {

// Consecutive days of values from `first_day` (days since 1970-01-01).
struct Daily_series {
    long first_day = 0;
    std::vector<Reading> high_c, low_c, precip_mm;  // one entry a day; none where not given
    std::size_t size() const { return high_c.size(); }
    long last_day() const { return first_day + static_cast<long>(size()) - 1; }
};

// The daily values of an answer; nothing when it is no JSON object with a
// "daily" object whose "time" is a run of consecutive dates. A variable the
// answer lacks is none every day.
std::optional<Daily_series> read_daily_series(std::string_view json);

struct Climate_day {
    Reading normal_high_f, normal_low_f, record_high_f, record_low_f;
    int record_high_year = 0, record_low_year = 0;
    // All six values are known: the almanac can be shown.
    bool complete() const {
        return normal_high_f && normal_low_f && record_high_f && record_low_f && record_high_year > 0 &&
               record_low_year > 0;
    }
};

// The days of the year in the order of a leap year: January 1 is 0,
// February 29 is 59, December 31 is 365.
constexpr int kCalendarDays = 366;
int calendar_index(int month, int day);

struct Climate {
    int made_in = 0;  // the year it was worked out in (from the years before it)
    std::array<Climate_day, kCalendarDays> days{};
};

struct Climate_rules {
    int normals_from = 1991, normals_to = 2020;  // the years the normals are the mean of
    int window_days = 7;    // days either side of the date that count towards its normal
    int fewest_values = 30;  // fewer values than this give no normal
};

// Normals: the mean of the daily highs (lows) of the days within
// `window_days` of the date in each year of the normals' period (a date
// February 29 counts February 28 in other years). Records: the highest
// daily high and the lowest daily low of the date in every year of the
// series, with the year; of equal values the latest year. Degrees F.
Climate climate_of(const Daily_series& series, int made_in, const Climate_rules& rules = {});

// Precipitation of the month and of the year up to and with yesterday, in
// inches (the day's own sum is not known before it ends): from `recent`
// where it has the day, else from `older`. None where a day of the span has
// no value in either.
struct Precipitation {
    Reading month_in, year_in;
};
Precipitation precipitation_to_date(const Daily_series& recent, const Daily_series* older, Civil_date today);

// The conditions section's almanac lines: AverageHigh, AverageLow,
// RecordHigh, RecordHighYear, RecordLow, RecordLowYear (whole degrees F),
// MonthToDatePrecip and YearToDatePrecip (inches, two decimals, "NA" when
// not known, which the program shows as "---"). No lines at all when the
// day's climate is not complete.
std::vector<std::string> almanac_lines(const Climate_day& day, const Precipitation& precipitation);

// The climate as a text file of the gateway's cache, and back; nothing for
// a text that is not such a file in every line.
std::string climate_file_text(const Climate& climate);
std::optional<Climate> read_climate_file(std::string_view text);

}  // namespace nimbrel_live
