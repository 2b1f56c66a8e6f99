#pragma once
// A station's observation time: received as Unix time, shown in local time.
#include <ctime>
#include <string_view>

#include "feed/records.h"

// Sets `row`'s observation time from the text after "Time:" or "Date:" (a
// whole number of seconds since 1970-01-01 00:00 UTC): obs_time, age_hours
// (hours from the observation to `now`; negative for a time in the future),
// and date_text and time_text formatted in local time by Date_format and
// Time_format.
// A text that is no whole number, or a time that local time cannot hold,
// leaves the time unknown: those texts empty (obs_time No_obs_time and
// age_hours Missing_value when there is no number at all).
void Observation_time(StationData& row, std::string_view text, std::time_t now);
