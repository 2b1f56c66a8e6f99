/*
 * Picks wind chill or heat index for a station row and stores the result for the live row. The
 * choice is made in Fahrenheit, before conversion, so the user's unit does not affect it.
 */
#include "feed/feels_like.h"

#include "calc/indices.h"
#include "feed/parameters.h"

namespace {

// Below this (F) the wind chill is the feels-like reading, above it the heat index.
constexpr float Wind_chill_limit_f = 65.0f;

}  // namespace

Feels_like_reading Feels_like_of(const StationData& r) {
    Feels_like_reading out;
    if (Reading_missing(r.temp_f)) return out;
    const float wc = Calc_windchill(r.temp_f, r.wind_mph);
    // A wind chill of exactly 65 already goes on to the heat index.
    if (wc < Wind_chill_limit_f) {
        out.kind = Feels_like_kind::Wind_chill;
        out.value = Conversion(Param_wind_chill, wc);
        return out;
    }
    if (Reading_missing(r.humidity_pct)) return out;
    out.kind = Feels_like_kind::Heat_index;
    out.value = Conversion(Param_heat_index, HeatStressCalc(r.temp_f, r.humidity));
    return out;
}

void Store_live_feels_like(Conditions_record& c) {
    // Reset first, so an invalid live row does not keep the reading of an earlier station.
    c.Live_feels_like = {};
    if (!Live_row_valid(c)) return;
    StationData& live = c.MesoData[c.Live_station_no];
    c.Live_feels_like = Feels_like_of(live);
    // Only the field of the chosen kind is written; the row's other field keeps its value.
    switch (c.Live_feels_like.kind) {
        case Feels_like_kind::Wind_chill: live.wind_chill = c.Live_feels_like.value; break;
        case Feels_like_kind::Heat_index: live.heat_index = c.Live_feels_like.value; break;
        case Feels_like_kind::None: break;
    }
}
