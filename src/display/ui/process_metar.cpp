/*
 * Parses the saved home feed with a way back: station rows and icons are copied beforehand and
 * restored unless the result is 1, and the almanac is held until that result is known. A search
 * that could not be sent ends through the same kind of feed actions.
 */
#include "base/program_clock.h"
#include "display/ui/process_metar.h"

#include <ctime>
#include <optional>
#include <vector>

#include "base/data_dirs.h"
#include "display/ui/live_panel.h"
#include "display/ui/qt_feed_actions.h"
#include "feed/metar_parser.h"
#include "feed/non_feed_pages.h"
#include "feed/records.h"

namespace {

// The almanac readouts wait for the parse's result: only a feed with
// conditions replaces them.
class Parse_actions : public Qt_feed_actions {
public:
    void Show_almanac(const Almanac_readouts& readouts) override { almanac = readouts; }
    std::optional<Almanac_readouts> almanac;
};

// What a parse empties before it knows whether the feed brings anything.
struct Kept_conditions {
    Kept_conditions() : rows(No_rows), icon(Cicon) {
        for (int d = 1; d <= Forecast_days; ++d) forecast_icons[d] = Ficon[d];
        // The second bound keeps the copy inside the array should the row count exceed Max_rows.
        for (int r = 1; r <= rows && r <= Max_rows; ++r) stations.push_back(MesoData[r]);
    }
    void Restore() const {
        No_rows = rows;
        // Vector entry 0 holds row 1, hence the shift.
        for (std::size_t i = 0; i < stations.size(); ++i) MesoData[i + 1] = stations[i];
        Cicon = icon;
        for (int d = 1; d <= Forecast_days; ++d) Ficon[d] = forecast_icons[d];
    }
    int rows;
    std::vector<StationData> stations;  // rows 1 to No_rows
    Text<20> icon;
    Text<20> forecast_icons[Forecast_days + 1];
};

}  // namespace

int Process_metar_data() {
    // Must be made before the parse, which empties these records.
    const Kept_conditions kept;
    Parse_actions actions;
    const int result =
        Process_metar_file(Feed_file("metar.txt").c_str(), Program_now(), actions);
    if (result != 1) {
        kept.Restore();
        return result;
    }
    if (actions.almanac) Show_almanac(*actions.almanac);
    return result;
}

int End_search_not_sent() {
    Qt_feed_actions actions;
    return Search_not_sent(actions);
}
