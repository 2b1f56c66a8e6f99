#pragma once
// The state of one parse of the home feed, all zero at its start.
#include <ctime>

#include "feed/feed_answer.h"
#include "feed/records.h"

struct Metar_parse_state {
    Metar_parse_state(Location_record& location, Conditions_record& conditions)
        : location(location), conditions(conditions) {}

    std::time_t now = 0;             // the moment of parsing
    bool looking_up = false;         // a location lookup is under way
    Feed_answer answer;              // what the answer is, as far as read
    // The records the parse reads into: the header's keys into the location,
    // everything after it into the conditions.
    Location_record& location;
    Conditions_record& conditions;

    bool header_done = false;        // "RADREGION:" has been read
    bool metar_seen = false;         // "METAR:" has been read
    bool in_forecast = false;        // after "FORECAST:"
    bool current_icon_seen = false;
    bool almanac_seen = false;       // "AverageHigh:" has been read
    int day_count = 0;               // forecast days read, counting past the fifth
    bool reuse_row = false;          // the next row start overwrites the current row

    // The row the station keys write: nullptr before the first row start and
    // for a block past the row limit, whose keys change nothing.
    StationData* row = nullptr;
    int row_no = 0;
    // This block's own coordinates, each set when its key has been read.
    bool row_has_lat = false, row_has_lon = false;
};

// How a line ends the parse.
enum class Line_outcome { Next_line, Stop };
