#pragma once
// The program's clock. Normally the wall clock. As a test aid the clock can
// run faster: NIMBREL_TIME_SCALE=N (1 to 1000) makes it start at the real
// time of start-up and run N times faster, and the three-second tick comes
// N times as often, so a long run of the scheduler (a day of ticks) can be
// watched in minutes. Download time-outs stay in real time.
#include <ctime>

constexpr int Longest_time_scale = 1000;

// The scale named by `text` (the variable's value): a whole number from 1 to
// Longest_time_scale; larger numbers are cut to it; anything else (none,
// empty, zero, negative, not a number) is 1.
int Parse_time_scale(const char* text);

// Where the scaled clock stands: it started at `start` (wall clock) and
// `elapsed_real` seconds of real time have passed since.
std::time_t Scaled_time(std::time_t start, double elapsed_real, int scale);

// Sets the scale once at start-up (from the variable when `text` is its
// value) and notes the start; the scaled clock starts at the real time.
void Start_program_clock(const char* text);

// Where the scaled clock started: its first reading (whole seconds) and the
// real time then, with fractions. The clock reads
// start + (real now - real_start) * scale, so a test driving the program can
// tell the program's time from its own.
struct Program_clock_origin {
    std::time_t start = 0;
    double real_start = 0;
};
Program_clock_origin Program_clock_started();

// The scale in force (1 until Start_program_clock runs).
int Program_time_scale();

// "Now" for every decision the program takes on the clock: the wall clock at
// scale 1, else the scaled clock.
std::time_t Program_now();
