#pragma once
// The steps that end a parse that read the whole feed.
#include "feed/metar_parse_state.h"

// Completes the answer of a feed read to its end: its almanac readouts, and
// whether it brought conditions (then the stations' distance order is stored
// and the forecast days counted).
void End_of_feed(Metar_parse_state& st);

// The almanac readouts as the live panel shows them: the temperatures with no
// decimals and the unit's label, the years, the precipitation texts; all
// "---" without an almanac.
Almanac_readouts Almanac_readouts_for(const Climate_record& climate, bool almanac_seen);
