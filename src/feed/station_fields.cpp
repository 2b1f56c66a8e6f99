/*
 * Walks the Station_fields table and resets each entry according to its kind, so a field without
 * an entry keeps its old value.
 */
#include "feed/station_fields.h"

#include "base/missing.h"

void Clear_station(StationData& r) {
    for (const Station_field& f : Station_fields) {
        switch (f.kind) {
            case Station_field_kind::Text: f.clear(r); break;
            case Station_field_kind::Reading: r.*f.reading = Missing_value; break;
            case Station_field_kind::Obs_time: r.obs_time = No_obs_time; break;
        }
    }
}
