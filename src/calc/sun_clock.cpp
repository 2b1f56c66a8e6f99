/*
 * Turns the rise and set found by a day's search into readout texts; Rise_set_texts formats each
 * event through Event_time_text, which uses the two hour helpers for the 12-hour style.
 */
#include "calc/sun_clock.h"

const char* Get_am_pm(int hour) {
    return (hour < 12 || hour >= 24) ? "AM" : "PM";
}

int Get_ampm_hour(int hour) {
    // Hour 0 is treated as 24 so that the subtraction below makes it 12.
    if (hour == 0) hour = 24;
    if (hour <= 12) return hour;
    return hour - 12;
}

Text<20> Event_time_text(const EventClock& clock, int time_format) {
    Text<20> text;
    if (time_format != 0)
        text.format("%i:%02i", clock.hour, clock.minute);
    else
        text.format("%i:%02i %s", Get_ampm_hour(clock.hour), clock.minute, Get_am_pm(clock.hour));
    return text;
}

RiseSetTexts Rise_set_texts(const HorizonEvents& events, int time_format) {
    RiseSetTexts texts;
    texts.rise_found = events.rise_found;
    texts.set_found = events.set_found;
    texts.rise = events.rise_found ? Event_time_text(events.rise, time_format) : Text<20>("None");
    texts.set = events.set_found ? Event_time_text(events.set, time_format) : Text<20>("None");
    return texts;
}
