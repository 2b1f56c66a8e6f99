#pragma once
// The home feed parser. Reads the feed saved from the service (the location
// header, the conditions with almanac and station blocks, the forecast; or an
// error page or a search list) into the records it is given (by default the
// shown ones), converting every reading to the user's units, and asks
// `actions` to show the result. It reads no other record: the distances are
// from the given location's coordinates.
//
// Result:
//   1  a "METAR:" line came: conditions read, displays refreshed;
//   0  nothing to show: no such file, a search list (handed to the list
//      window), the answer to a location lookup, or no "METAR:" line;
//  -1  an error page: the user has been told and the home location restored.
//
// `now` is the moment of parsing (ages of the observations); observation
// times are shown in the process's local time zone. Any bytes of any length
// are taken: lines are read 199 bytes at a time and a NUL ends a line.
#include <ctime>
#include <string_view>

#include "feed/feed_actions.h"
#include "feed/feed_lines.h"
#include "feed/records.h"

// The records a parse reads into: the header's keys into the location (whose
// coordinates the stations' distances are measured from, and whose lock and
// home flag decide whether the feed's coordinates count), everything after
// the header into the conditions.
struct Home_feed_records {
    Location_record& location;
    Conditions_record& conditions;
};

int Process_metar_text(std::string_view feed, std::time_t now, Feed_actions& actions);

// The same from a file. A file that cannot be opened changes nothing: 0.
int Process_metar_file(const char* path, std::time_t now, Feed_actions& actions);
int Process_metar_file(const char* path, std::time_t now, Feed_actions& actions,
                       Home_feed_records into);

// The same from any source of feed lines.
int Process_metar_lines(Feed_line_source& lines, std::time_t now, Feed_actions& actions);
int Process_metar_lines(Feed_line_source& lines, std::time_t now, Feed_actions& actions,
                        Home_feed_records into);
