#pragma once
// The station blocks of the home feed: one MesoData row per airport
// ("Station:") or personal weather station ("StationID:") block, in feed order,
// at most Max_rows.
#include <string_view>

#include "feed/metar_parse_state.h"

// Takes one line of the conditions section that no other key took: a row
// start or a key of the current row. A line with no station key, and every key
// before the first row start or in a block past the row limit, changes nothing.
void Station_line(Metar_parse_state& st, std::string_view line);
