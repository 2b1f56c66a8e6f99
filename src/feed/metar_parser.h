#pragma once
// The home feed parser. Reads the feed saved from the service (the location
// header, the conditions with almanac and station blocks, the forecast; or an
// error page or a search list) into the records it is given, converting every
// reading to the user's units, and returns what the answer was. It reads no
// other record and starts nothing: the distances are from the given
// location's coordinates, and what the program does with the answer is the
// shell's (app/home_feed_steps.h).
//
// The header's keys go into the location as they come, whatever the answer
// turns out to be; the conditions record has its rows and condition pictures
// emptied first and is filled from the rest.
//
// `now` is the moment of parsing (ages of the observations); observation
// times are shown in the process's local time zone. Any bytes of any length
// are taken: lines are read 199 bytes at a time and a NUL ends a line.
#include <ctime>

#include "feed/feed_answer.h"
#include "feed/feed_lines.h"
#include "feed/records.h"

// What a parse reads into, and what it must know of the program: whether a
// location lookup is under way (then the header of the place looked up, and
// the service's "not found" pages, end the parse).
struct Home_feed_records {
    Location_record& location;
    Conditions_record& conditions;
    bool looking_up = false;
};

Feed_answer Read_home_feed(Feed_line_source& lines, std::time_t now, Home_feed_records into);
// A file that cannot be opened changes nothing: an Unread answer.
Feed_answer Read_home_feed_file(const char* path, std::time_t now, Home_feed_records into);
