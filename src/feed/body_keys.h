#pragma once
// The conditions and forecast keys of the home feed after its header: the
// section lines, the current condition icon, the almanac and the forecast days.
#include <string_view>

#include "feed/metar_parse_state.h"

// Takes one line if it is one of these keys (true); false leaves it to the
// station keys. A key whose value cannot be read does not take the line.
bool Body_line(Metar_parse_state& st, std::string_view line);
