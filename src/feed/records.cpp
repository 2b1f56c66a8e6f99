/*
 * Defines the shared records and resets them by assigning fresh defaults.
 */
#include "feed/records.h"

Location_record Shown_location;
Conditions_record Conditions;
Clock_fields Clock;
Feed_flags Flags;

bool Live_row_valid(const Conditions_record& c) {
    // The Max_rows bound keeps the row inside MesoData even if No_rows is larger.
    return c.Live_station_no >= 1 && c.Live_station_no <= c.No_rows && c.Live_station_no <= Max_rows;
}

void Reset_records() {
    Shown_location = Location_record{};
    Conditions = Conditions_record{};
    Clock = Clock_fields{};
    Flags = Feed_flags{};
}
