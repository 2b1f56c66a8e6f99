#pragma once
// When the live panel's refresh evaluates the alarms: at the first refresh of
// the run, and afterwards at most once in each minute that is a multiple of
// the alarm interval. An interval of 0 means no periodic check.

struct Alarm_timing {
    int last_minute = -1;  // minute of the last evaluation
    int evaluated = 0;     // 1 once the alarms have been evaluated
};

// True when a refresh at `minute` (0 to 59) should evaluate the alarms.
bool Alarm_due(const Alarm_timing& timing, int alarm_timer, int minute);

// Notes an evaluation at `minute`.
void Record_alarm_evaluation(Alarm_timing& timing, int minute);
