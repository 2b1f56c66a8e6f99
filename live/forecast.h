// The five-day forecast from the Open-Meteo forecast API
// (GET /v1/forecast?latitude=..&longitude=..&daily=weather_code,
// temperature_2m_max,temperature_2m_min&timezone=auto&forecast_days=5): an
// object with the place's time zone name ("timezone"), its offset from UTC
// in seconds ("utc_offset_seconds") and "daily" arrays, one entry per day:
// "time" (local date "YYYY-MM-DD"), "weather_code" (WMO code), and the day's
// highest and lowest temperature (degrees C).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/units.h"

namespace nimbrel_live {

constexpr int kForecastDays = 5;

struct ForecastDay {
    std::string date;  // "YYYY-MM-DD", empty when not given
    std::optional<int> weather_code;
    Reading high_c, low_c;
};

struct Forecast {
    std::string timezone;                  // e.g. "America/Phoenix", fit for the feed
    std::optional<double> utc_offset_hours;
    std::vector<ForecastDay> days;         // at most kForecastDays
};

// The forecast of an answer; nothing when the text is no JSON object with a
// "daily" object. Values of the wrong type read as none.
std::optional<Forecast> read_forecast(std::string_view json);

// The picture name for a WMO weather code (0 clear sky to 99 thunderstorm
// with heavy hail), among those the program's forecast strip has texts for;
// "unknown" for a code the table does not hold.
std::string forecast_icon(int weather_code);

// The weekday's English name of a date "YYYY-MM-DD" (proleptic Gregorian);
// nothing when the text is no such date.
std::optional<std::string> weekday_name(std::string_view date);

// The feed's forecast section: "FORECAST:", then per day DayFull (weekday),
// High and Low (degrees F, one decimal) and Icon; "N/A" for what the day
// lacks.
std::vector<std::string> forecast_lines(const Forecast& forecast);

}  // namespace nimbrel_live
