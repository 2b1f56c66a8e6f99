#pragma once
// The CSV export: one row of the live station's latest readings, Csv_columns
// columns, rewritten whole into "data.csv" in the chosen folder at the chosen interval.
// Numbers always use "." for decimals, whatever the locale.
#include <string>
#include <string_view>

#include "base/text.h"
#include "feed/records.h"

// The row's width, fixed by the programs that read the file.
constexpr int Csv_columns = 41;

// True when a row is due in clock minute `minute` (0 to 59): the interval (in
// minutes) is above 0 and divides the minute. An interval of 0 or below writes
// nothing.
bool Csv_due(int interval, int minute);

// The row for station `r` with the current-conditions number `ciconno`, no line
// end. Columns: 1.01; the station's observation date and time as year, month,
// day, hour, minute, second in local time (each -999 when the station gave no
// time); wind, gust, wind direction in degrees (eighths x 45), -999, humidity,
// -999, temperature, barometer, -999, -999, rain rate, the conditions number,
// nine -999, wind chill, -999, heat index, dew point, nine -999 (the readings'
// columns are those of the parameter table). Readings in the user's units with
// the decimals of those units; a missing reading and every quantity not
// measured is -999.
// `feels_like` says which feels-like reading the live panel shows: the other
// one is written as -999.
std::string Csv_row(const StationData& r, int ciconno, Feels_like_kind feels_like);

// "<folder>/data.csv" when that fits a 260-byte path; empty otherwise (nothing
// is then written).
Text<260> Csv_pathname(std::string_view folder);

// Replaces the file at `path` with `text`: written to a new file in the same
// folder and renamed over it, so a reader (or a crash) sees the old content or
// the new, never a part. False, with the old file kept, when the folder does
// not exist, cannot be written, or the path is empty.
bool Write_whole_file(const std::string& path, std::string_view text);
