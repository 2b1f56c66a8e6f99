#include "app/clock.h"

#include "feed/records.h"

void Take_local_clock(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    Month = local.tm_mon + 1;
    Day = local.tm_mday;
    Yyyy = local.tm_year + 1900;
    Hour = local.tm_hour;
    Minute = local.tm_min;
    Second = local.tm_sec;
}
