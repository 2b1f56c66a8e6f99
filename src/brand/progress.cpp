#include "brand/progress.h"

Progress_record Load_progress;

namespace {

double Clamped_fraction(double part, double whole) {
    if (whole <= 0.0) return 0.0;
    const double f = part / whole;
    if (!(f > 0.0)) return 0.0;
    return f > 1.0 ? 1.0 : f;
}

}  // namespace

double Overall_progress(const Progress_record& r) {
    double sum = 0.0, total = 0.0;
    for (int i = 1; i < Progress_slots; ++i) {
        if (r.Progress[i] == 0 || r.Progress_max[i] <= 0) continue;
        sum += static_cast<double>(r.Progress[i]);
        total += static_cast<double>(r.Progress_max[i]);
    }
    return Clamped_fraction(sum, total);
}

Progress_outcome Report_progress(Progress_record& r, int slot, long progress, long progress_max) {
    Progress_outcome out;
    const bool own_slot = slot >= 1 && slot < Progress_slots;
    if (own_slot && progress >= 0) {
        if (progress_max > 0) {
            r.Progress[slot] = progress;
            r.Progress_max[slot] = progress_max;
        } else {
            r.Progress[slot] = 0;
        }
        out.own_changed = true;
        out.own = progress_max > 0 ? Clamped_fraction(static_cast<double>(progress),
                                                      static_cast<double>(progress_max))
                                   : 0.0;
        if (slot == Slot_webmap)
            out.show_browser = progress > Webmap_show_bytes || (progress == 0 && progress_max == 0);
    }
    out.overall = Overall_progress(r);
    return out;
}
