/*
 * Breaks a time down with localtime_r into the shared Clock record, undoing tm's offsets: months
 * from 0, years from 1900.
 */
#include "app/clock.h"

#include "feed/records.h"

void Take_local_clock(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    Clock.Month = local.tm_mon + 1;
    Clock.Day = local.tm_mday;
    Clock.Yyyy = local.tm_year + 1900;
    Clock.Hour = local.tm_hour;
    Clock.Minute = local.tm_min;
    Clock.Second = local.tm_sec;
}
