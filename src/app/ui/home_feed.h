#pragma once
// The home feed saved in "metar.txt" of Directory_data, read and followed by
// the program (app/home_feed_steps.h for what follows each answer).

// Reads the saved feed and shows it; returns 1 when conditions came, 0 when
// there is nothing to show, -1 for an error page.
//
// The feed is read into a copy of the conditions record, which replaces the
// shown one only when conditions came: a feed that brings none (an empty,
// cut-off or garbled answer, an error page, a search answer) leaves the
// station rows, the condition icons and the almanac readouts as they were, so
// the screen keeps the last good data while the scheduler fetches again. The
// header's keys go into the shown location as they come.
int Process_metar_data();

// A search whose request could not be sent: the "Server Error" pop-up and
// the home location back, as after the service's error page. Returns -1.
int End_search_not_sent();

// Re-applies the location settings without a download: the home location's
// settings become the location on display again (from the settings panel
// when it is open, else from the settings last read), the sun and moon
// readouts are recomputed for today's date, and the last downloaded home feed
// is shown again. For a control that commits the settings; the live panel's
// home command is Go_home, which also fetches. Returns 0.
int Zone_callback(int panel, const char* control);
