#include "feed/station_order.h"

#include <algorithm>
#include <utility>

namespace {

bool Distance_unknown(const StationData& r) { return Reading_missing(r.distance); }

// Marks which rows have reached their place while the order is applied.
bool placed[Max_rows + 1];

// Moves rows along each cycle of the permutation with one spare record, so
// ordering costs a handful of record copies rather than a second table.
void Apply_order(Conditions_record& c, int count) {
    const int* order = c.Distance_order;
    std::fill(placed + 1, placed + count + 1, false);
    for (int start = 1; start <= count; ++start) {
        if (placed[start] || order[start] == start) continue;
        StationData spare = c.MesoData[start];
        int to = start;
        while (order[to] != start) {
            c.MesoData[to] = c.MesoData[order[to]];
            placed[to] = true;
            to = order[to];
        }
        c.MesoData[to] = std::move(spare);
        placed[to] = true;
    }
}

}  // namespace

void Store_distance_order(Conditions_record& c) {
    const int count = std::clamp(c.No_rows, 0, Max_rows);
    int* order = c.Distance_order;
    for (int i = 1; i <= count; ++i) order[i] = i;
    const StationData* rows = c.MesoData;
    std::stable_sort(order + 1, order + count + 1, [rows](int a, int b) {
        const bool a_unknown = Distance_unknown(rows[a]);
        const bool b_unknown = Distance_unknown(rows[b]);
        if (a_unknown || b_unknown) return !a_unknown && b_unknown;
        return rows[a].distance < rows[b].distance;
    });
    c.Distance_order_rows = count;
}

void Put_in_distance_order(Conditions_record& c) {
    const int count = std::clamp(c.No_rows, 0, Max_rows);
    if (c.Distance_order_rows != count) Store_distance_order(c);
    Apply_order(c, count);
    c.Distance_order_rows = -1;
}
