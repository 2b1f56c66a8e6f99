/*
 * Decides whether a refresh is an alarm refresh, from state the caller keeps and updates after
 * evaluating.
 */
#include "display/alarm_timing.h"

bool Alarm_due(const Alarm_timing& timing, int alarm_timer, int minute) {
    if (!timing.evaluated) return true;
    // Testing for 0 first also guards the modulo; an interval of 15 matches minutes 0, 15, 30 and
    // 45.
    return alarm_timer != 0 && minute != timing.last_minute && minute % alarm_timer == 0;
}

void Record_alarm_evaluation(Alarm_timing& timing, int minute) {
    timing.last_minute = minute;
    timing.evaluated = 1;
}
