#pragma once
// The steps that end a parse that read the whole feed.
#include "feed/metar_parse_state.h"

// Almanac readouts, the refresh of the displays (or the end of a used-up
// search), the favourite's station; returns the parse's result (1 when a
// "METAR:" line came, else 0).
int End_of_feed(Metar_parse_state& st);

// The almanac readouts as the live panel shows them: the temperatures with no
// decimals and the unit's label, the years, the precipitation texts; all
// "---" without an almanac.
Almanac_readouts Almanac_readouts_for(const Climate_record& climate, bool almanac_seen);
