// Brings a sample feed's times up to the moment it is served.
#pragma once

#include <ctime>
#include <string>

namespace nimbrel_service {

// The moment the sample feeds describe: 2024-06-11 21:00:00 UTC, a Tuesday.
// Their observation times ("Time:" and "Date:" lines) are Unix times shortly
// before it.
constexpr std::time_t kSampleCaptureTime = 1718139600;

// Moves every observation time ("Time:" or "Date:" at the start of a line
// followed by whole Unix seconds) by `now` minus the capture time, so each
// observation keeps its age, and moves the forecast's weekday names
// ("DayFull:") by the days between the capture and `now` in the place's
// local time (UTC plus `utc_offset_hours`). Other lines are left as they are.
std::string shift_to_now(const std::string& feed, std::time_t now, int utc_offset_hours);

}  // namespace nimbrel_service
