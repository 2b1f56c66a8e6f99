#include "display/meso_order.h"

#include <algorithm>
#include <utility>

#include "display/meso_cells.h"
#include "feed/records.h"

namespace {

// Index i of `order` names the row that moves to row i.
int order[Max_rows + 1];
bool placed[Max_rows + 1];

// Moves rows along each cycle of the permutation with one spare record, so a
// sort costs a handful of record copies rather than a second table.
void Apply_order(int count) {
    std::fill(placed + 1, placed + count + 1, false);
    for (int start = 1; start <= count; ++start) {
        if (placed[start] || order[start] == start) continue;
        StationData spare = MesoData[start];
        int to = start;
        while (order[to] != start) {
            MesoData[to] = MesoData[order[to]];
            placed[to] = true;
            to = order[to];
        }
        MesoData[to] = std::move(spare);
        placed[to] = true;
    }
}

}  // namespace

void Order_meso_data() {
    const int count = std::clamp(No_rows, 0, Max_rows);
    for (int i = 1; i <= count; ++i) order[i] = i;
    std::stable_sort(order + 1, order + count + 1, [](int a, int b) {
        const bool a_missing = Distance_missing(MesoData[a]);
        const bool b_missing = Distance_missing(MesoData[b]);
        if (a_missing || b_missing) return !a_missing && b_missing;
        return MesoData[a].distance < MesoData[b].distance;
    });
    Apply_order(count);
}
