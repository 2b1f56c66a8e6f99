#include "feed/records.h"

Location_record Shown_location;
Conditions_record Conditions;
Clock_fields Clock;
Feed_flags Flags;

void Reset_records() {
    Shown_location = Location_record{};
    Conditions = Conditions_record{};
    Clock = Clock_fields{};
    Flags = Feed_flags{};
}
