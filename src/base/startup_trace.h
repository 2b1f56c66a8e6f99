#pragma once
// Where start-up spends its time. With NIMBREL_STARTUP_TRACE set (to
// anything), each mark writes "nimbrel: start-up <ms> ms <what>" to standard
// error, the time counted from the first mark; unset, a mark costs one test.
// Main thread only.

// Each mark names the step that has just ended.
void Startup_mark(const char* what);
