// Brings a sample feed's times up to the moment it is served.
#pragma once

#include <ctime>
#include <string>

namespace nimbrel_service {

// The moment the sample feeds describe: 2024-06-11 21:00:00 UTC, a Tuesday.
// Their observation times ("Time:" and "Date:" lines) are Unix times shortly
// before it.
constexpr std::time_t kSampleCaptureTime = 1718139600;

// When a place keeps summer time: never, by the US rule (second Sunday of
// March to the first Sunday of November, at 02:00 local), or by the European
// rule (last Sunday of March to the last Sunday of October, at 01:00 UTC).
enum class Summer_time { None, Us, Eu };

// "none", "us" or "eu".
bool parse_summer_time(const std::string& word, Summer_time& rule);

// Hours from UTC at `t` in a zone of `standard_offset_hours` that keeps `rule`.
int utc_offset_at(std::time_t t, int standard_offset_hours, Summer_time rule);

// Moves every observation time ("Time:" or "Date:" at the start of a line
// followed by whole Unix seconds) by `now` minus the capture time, so each
// observation keeps its age, and moves the forecast's weekday names
// ("DayFull:") by the days between the capture and `now` in the place's
// local time, and gives every station's "TZOFFSET:" the zone's offset at
// `now` (the samples were captured in summer). Other lines are left as they
// are.
std::string shift_to_now(const std::string& feed, std::time_t now, int standard_offset_hours,
                         Summer_time rule);

}  // namespace nimbrel_service
