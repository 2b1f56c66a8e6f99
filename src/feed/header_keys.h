#pragma once
// The header of the home feed: the place it describes, up to and including
// its "RADREGION:" line.
#include <string_view>

#include "feed/metar_parse_state.h"

// Takes one header line; a line that is no header key changes nothing. After
// "RADREGION:" the header is done; during a location lookup that ends the
// parse (Stop) as a location lookup answer.
Line_outcome Header_line(Metar_parse_state& st, std::string_view line);
