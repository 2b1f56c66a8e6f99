/*
 * Compares each live readout's text with the one kept in Live_shown from the refresh before, picks
 * its colour, and keeps the new text for the next call.
 */
#include "display/realtime_highlight.h"

Live_panel_state Live_shown;

void Realtime_colours(const std::string_view (&texts)[Live_readout_count], int live_station,
                      Readout_colour (&colours)[Live_readout_count]) {
    const bool same_station = Live_shown.Last_readout_valid && live_station == Live_shown.Last_readout_station;
    for (int i = 0; i < Live_readout_count; ++i) {
        // Cut to the stored length before comparing, so a longer text that has not changed still
        // counts as the same.
        const Text<80> now(texts[i]);
        if (now == Live_shown.Last_readout_text[i]) colours[i] = Readout_colour::Normal;
        else colours[i] = same_station ? Readout_colour::Changed : Readout_colour::Keep;
        Live_shown.Last_readout_text[i] = now;
    }
    Live_shown.Last_readout_valid = 1;
    Live_shown.Last_readout_station = live_station;
}

void Reset_realtime_highlight() {
    for (Text<80>& t : Live_shown.Last_readout_text) t.clear();
    Live_shown.Last_readout_valid = 0;
    Live_shown.Last_readout_station = 0;
}
