#pragma once
// Highlighting of the live readouts that changed, in real-time mode (the home
// feed fetched back to back): a reading that differs from the one shown at the
// last refresh turns red and stays red until a refresh in which it is the same
// again. Switching to another station never shows red at its first refresh.
#include <string_view>

#include "base/text.h"

// The nine readouts compared, in this order: temperature, humidity, dew
// point, pressure, precipitation rate, wind speed, gust, the feels-like
// readout and the wind direction.
constexpr int Live_readout_count = 9;

// What the live panel showed at its last refresh.
struct Live_panel_state {
    // The texts of the last refresh (cut to 79 bytes), whether there was one,
    // and the live station's row then.
    Text<80> Last_readout_text[Live_readout_count];
    int Last_readout_valid = 0;
    int Last_readout_station = 0;
    // The station count for which the selection was last looked up.
    int No_rows_z1 = 0;
};

extern Live_panel_state Live_shown;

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
