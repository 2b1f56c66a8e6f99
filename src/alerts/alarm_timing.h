#pragma once
// When alarms are checked and when a sound or program may start: decisions on
// the clock fields, which the caller passes in.

// One clock minute: date, hour and minute.
struct Clock_minute {
    int yyyy = 0, month = 0, day = 0, hour = 0, minute = 0;
    friend bool operator==(const Clock_minute& a, const Clock_minute& b) {
        return a.yyyy == b.yyyy && a.month == b.month && a.day == b.day && a.hour == b.hour &&
               a.minute == b.minute;
    }
    friend bool operator!=(const Clock_minute& a, const Clock_minute& b) { return !(a == b); }
};

// The live panel's refresh checks the alarms at its first refresh of the run,
// and afterwards at most once in each clock minute whose minute is a multiple
// of the interval (minutes; 0 or less: no periodic check). The clock minute
// compares date and hour too, so an interval of 60 checks every hour.
struct Alarm_check_clock {
    Clock_minute last;
    bool checked = false;
};
bool Alarm_check_due(const Alarm_check_clock& clock, int alarm_timer, const Clock_minute& now);
void Record_alarm_check(Alarm_check_clock& clock, const Clock_minute& now);

// The advisory sound is offered at the first advisory parse of the run, and
// in a minute that is a multiple of the interval (not 0).
bool Advisory_sound_due(int alarm_timer, int minute, int first_advisory_sound_done);

// Lets at most one start (sound or program) through per clock minute, so an
// advisory file parsed again at every tick while downloads fail does not start
// its sound again and again.
class Minute_gate {
public:
    // True, and the minute noted, when nothing started in `now` yet.
    bool Pass(const Clock_minute& now);

private:
    Clock_minute last_;
    bool used_ = false;
};
