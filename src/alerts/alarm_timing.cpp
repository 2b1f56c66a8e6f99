#include "alerts/alarm_timing.h"

bool Alarm_check_due(const Alarm_check_clock& clock, int alarm_timer, const Clock_minute& now) {
    if (!clock.checked) return true;
    return alarm_timer > 0 && now != clock.last && now.minute % alarm_timer == 0;
}

void Record_alarm_check(Alarm_check_clock& clock, const Clock_minute& now) {
    clock.last = now;
    clock.checked = true;
}

bool Advisory_sound_due(int alarm_timer, int minute, int first_advisory_sound_done) {
    if (!first_advisory_sound_done) return true;
    return alarm_timer > 0 && minute % alarm_timer == 0;
}

bool Minute_gate::Pass(const Clock_minute& now) {
    if (used_ && now == last_) return false;
    last_ = now;
    used_ = true;
    return true;
}
