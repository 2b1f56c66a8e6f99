#pragma once
// The feeds' refresh interval in minutes, 0 for real time.

constexpr int Longest_update_timer = 60;

// The interval kept within 0 to 60 minutes: a settings file edited by hand
// can hold anything, and the scheduler divides the minute by it.
int Clamp_update_timer(int minutes);
