/*
 * Labels the stations for the selector and settles which row to show after a new feed.
 */
#include "display/station_choice.h"

#include <cstring>

#include "base/fixed_format.h"
#include "feed/parameters.h"

std::string Station_label(StationData& r) {
    if (r.city.empty()) r.city = r.neighborhood;
    const std::string distance = Reading_missing(r.distance)
                                     ? std::string("---")
                                     : Fixed_text(r.distance, Unit_prec(Param_distance));
    return r.city.str() + ": " + r.neighborhood.str() + " " + distance + " " +
           Unit_label(Param_distance) + " (" + r.id.str() + ")";
}

int Find_station_row(const char* station_id, const StationData* rows, int no_rows) {
    if (!station_id || station_id[0] == '\0') return 0;
    // Row 0 is never a station, which leaves 0 free to mean "not found"; `rows` needs no_rows + 1
    // elements.
    for (int i = 1; i <= no_rows; ++i)
        if (std::strcmp(rows[i].id.c_str(), station_id) == 0) return i;
    return 0;
}

int Live_station_row(const char* station_id, int shown_row, const StationData* rows, int no_rows) {
    if (no_rows <= 0) return shown_row;
    const int found = Find_station_row(station_id, rows, no_rows);
    if (found > 0) return found;
    // With 5 rows in the new feed, a shown row 8 becomes 1, while row 3 stays 3 even if another
    // station now stands there.
    if (shown_row < 1 || shown_row > no_rows) return 1;
    return shown_row;
}
