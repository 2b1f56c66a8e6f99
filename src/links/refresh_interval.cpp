/*
 * Bounds a refresh interval at both ends: -5 becomes 0, 75 becomes 60, and 15 passes unchanged.
 */
#include "links/refresh_interval.h"

int Clamp_update_timer(int minutes) {
    if (minutes < 0) return 0;
    if (minutes > Longest_update_timer) return Longest_update_timer;
    return minutes;
}
