#pragma once
// Parses the home feed saved in "metar.txt" of Directory_data into the
// conditions records and refreshes the displays (see feed/metar_parser.h for
// the result: 1 conditions, 0 nothing to show, -1 an error page).
//
// A feed that brings no conditions (an empty, cut-off or garbled answer, an
// error page, a search answer) leaves the station rows, the condition icons
// and the almanac readouts as they were, so the screen keeps the last good
// data while the scheduler fetches again.
int Process_metar_data();

// A search whose request could not be sent: the "Server Error" pop-up and
// the home location back, as after the service's error page. Returns -1.
int End_search_not_sent();
