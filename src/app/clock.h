#pragma once
#include <ctime>

// Fills Month, Day, Yyyy, Hour, Minute and Second with the local date and
// time of `now`.
void Take_local_clock(std::time_t now);
