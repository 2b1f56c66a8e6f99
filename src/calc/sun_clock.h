#pragma once
// Clock texts for rise and set times, in the user's 12- or 24-hour style.
#include "base/text.h"

// A rise or set time as a clock reading of the station's local day.
// hour runs 0 to 24: 24:00 is the midnight that ends the day.
struct EventClock {
    int hour = 0;
    int minute = 0;
};

// What one day's search found: a rise, a set, either or neither.
struct HorizonEvents {
    bool rise_found = false;
    bool set_found = false;
    EventClock rise;
    EventClock set;
};

// Readout texts for one body's rise and set.
struct RiseSetTexts {
    Text<20> rise;
    Text<20> set;
    bool rise_found = false;
    bool set_found = false;
};

// "AM" for hours 0 to 11, "PM" for 12 to 23. Hour 24, the midnight that ends
// the day, is "AM" like the midnight that starts it.
const char* Get_am_pm(int hour);

// Hour on a 12-hour dial: 0 and 24 give 12, 1 to 12 stay, 13 to 23 lose 12.
int Get_ampm_hour(int hour);

// "6:38" when time_format is non-zero (24-hour clock), "6:38 AM" when it is 0.
Text<20> Event_time_text(const EventClock& clock, int time_format);

// The texts the readouts show: each event found as its clock text, each
// event the day does not have (polar day or night, or a moon that rises or
// sets only on the neighbouring day) as "None".
RiseSetTexts Rise_set_texts(const HorizonEvents& events, int time_format);
