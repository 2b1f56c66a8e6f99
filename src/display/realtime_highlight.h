#pragma once
// Highlighting of the live readouts that changed, in real-time mode (the home
// feed fetched back to back): a reading that differs from the one shown at the
// last refresh turns red and stays red until a refresh in which it is the same
// again. Switching to another station never shows red at its first refresh.
#include <string_view>

#include "feed/text.h"

// The nine readouts compared, in this order: temperature, humidity, dew
// point, pressure, precipitation rate, wind speed, gust, the feels-like
// readout and the wind direction.
constexpr int Live_readout_count = 9;

// The texts of the last refresh (cut to 79 bytes), whether there was one, and
// the live station's row then.
extern Text<80> Last_readout_text[Live_readout_count];
extern int Last_readout_valid;
extern int Last_readout_station;

enum class Readout_colour {
    Keep,     // leave the colour it has
    Normal,   // the normal text colour: same text as last time
    Changed,  // red: another text than last time, same station
};

// Decides each readout's colour from its text now and at the last refresh,
// and remembers the texts, the station row and that a refresh happened.
void Realtime_colours(const std::string_view (&texts)[Live_readout_count], int live_station,
                      Readout_colour (&colours)[Live_readout_count]);

// Forgets the last refresh (start of a run, tests).
void Reset_realtime_highlight();
