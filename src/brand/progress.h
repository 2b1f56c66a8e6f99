#pragma once
// Load progress of the five browser views, turned into the status strip's
// overall fraction and the web image view's own indicator.

// Slots: 1 web image view, 2 brand-icon view, 6 banner, 7 logo, 8 right-hand
// logo; the others stay 0.
constexpr int Progress_slots = 12;
constexpr int Slot_webmap = 1, Slot_brandicon = 2, Slot_banner = 6, Slot_logo = 7,
              Slot_rlogo = 8;

// A web image is shown once more than this many bytes have arrived (or when
// its load ends), so that a partly received picture is not on view for long.
constexpr long Webmap_show_bytes = 307200;

struct Progress_record {
    long Progress[Progress_slots] = {};      // bytes received per view
    long Progress_max[Progress_slots] = {};  // expected total per view
};

extern Progress_record Load_progress;

struct Progress_outcome {
    double overall = 0.0;        // the status strip's indicator, 0..1
    bool own_changed = false;    // the view's own indicator is set ...
    double own = 0.0;            // ... to this fraction
    bool show_browser = false;   // the web image view's browser becomes visible
};

// One progress event (bytes received, expected total; a total of 0 or less is
// unknown) of the view in `slot`. Negative `progress` changes no slot.
Progress_outcome Report_progress(Progress_record& record, int slot, long progress,
                                 long progress_max);

// The overall fraction: each view's bytes over the totals of the views that
// have bytes and a known total; 0 when there is no total; within 0..1.
double Overall_progress(const Progress_record& record);
