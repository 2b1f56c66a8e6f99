// The live panel's decisions: which row to show after a feed, when to
// evaluate the alarms, and which readouts to highlight in real-time mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/realtime_highlight.h"
#include "display/station_choice.h"
#include "feed/records.h"

namespace {

// Rows 1 to n carry the given identifiers; row 0 stays empty.
std::vector<StationData> Rows(std::initializer_list<const char*> ids) {
    std::vector<StationData> rows(1);
    for (const char* id : ids) {
        rows.emplace_back();
        rows.back().id = id;
    }
    return rows;
}

TEST(Live_station_row, FollowsTheChosenStationAndFallsBackSensibly) {
    struct Case {
        const char* what;
        const char* chosen;
        int shown;
        std::vector<StationData> rows;
        int expected;
    };
    const Case cases[] = {
        {"found at another row, same count", "KB", 2, Rows({"KB", "KA", "KC"}), 1},
        {"found after the feed grew", "KB", 2, Rows({"KD", "KA", "KC", "KB"}), 4},
        {"first of two rows with that id", "KB", 1, Rows({"KA", "KB", "KB"}), 2},
        {"compared with case", "kb", 3, Rows({"KA", "KB", "KC"}), 3},
        {"gone: the row shown stays", "KZ", 3, Rows({"KA", "KB", "KC"}), 3},
        {"gone, fewer rows: the nearest", "KZ", 3, Rows({"KA", "KB"}), 1},
        {"nothing chosen matches no empty id", "", 2, Rows({"", "KB", ""}), 2},
        {"nothing chosen, fewer rows", "", 5, Rows({"", "KB"}), 1},
        {"a row below 1 is never shown", "KZ", 0, Rows({"KA"}), 1},
        {"no stations: unchanged", "KB", 7, Rows({}), 7},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.rows.size()) - 1;
        EXPECT_EQ(Live_station_row(c.chosen, c.shown, c.rows.data(), n), c.expected) << c.what;
    }
}

using Colours = std::vector<Readout_colour>;
constexpr Readout_colour K = Readout_colour::Keep, N = Readout_colour::Normal,
                         R = Readout_colour::Changed;

// One refresh of the nine readouts: the temperature and wind texts given,
// every other readout the same each time.
Colours Refresh(const char* temperature, const char* wind, int station) {
    const std::string_view texts[Live_readout_count] = {
        temperature, "45 %", "50 \xB0" "F", "29.92 in", "0.00 in/h", wind, "---", "72 \xB0" "F",
        "NNW"};
    Readout_colour colours[Live_readout_count];
    Realtime_colours(texts, station, colours);
    return Colours(std::begin(colours), std::end(colours));
}

TEST(Realtime_colours, ChangedReadingsTurnRedUntilTheySettle) {
    Reset_realtime_highlight();
    // First refresh of the run: nothing to compare with.
    EXPECT_EQ(Refresh("72.4", "5 mph", 1), Colours({K, K, K, K, K, K, K, K, K}));
    // Temperature changed: red; the rest unchanged: normal.
    EXPECT_EQ(Refresh("72.9", "5 mph", 1), Colours({R, N, N, N, N, N, N, N, N}));
    // Same again: back to normal; the wind changed now.
    EXPECT_EQ(Refresh("72.9", "Calm", 1), Colours({N, N, N, N, N, R, N, N, N}));
    // Another station: its differences are not changes.
    EXPECT_EQ(Refresh("60.1", "9 mph", 2), Colours({K, N, N, N, N, K, N, N, N}));
    EXPECT_EQ(Refresh("60.2", "9 mph", 2), Colours({R, N, N, N, N, N, N, N, N}));
    EXPECT_EQ(Live_shown.Last_readout_station, 2);
}

TEST(Realtime_colours, LongTextsCompareAsTheyAreKept) {
    Reset_realtime_highlight();
    const std::string long_a(100, 'a');
    std::string long_b = long_a;
    long_b[90] = 'b';  // differs only beyond what is kept
    Refresh(long_a.c_str(), "5 mph", 1);
    EXPECT_EQ(Refresh(long_b.c_str(), "5 mph", 1)[0], Readout_colour::Normal);
}

}  // namespace
