/*
 * Finishes the parse state once the last line is read. The almanac readouts are built either way;
 * the distance order and the forecast day count are settled only if a METAR line was seen, which
 * also decides the kind of answer.
 */
#include "feed/feed_end.h"

#include "feed/parameters.h"
#include "feed/converted_reading.h"
#include "feed/station_order.h"

namespace {

void Temperature_readout(Text<40>& out, float value) {
    // The star takes Unit_prec as the minimum field width; the bare point means no decimals, so
    // 71.6 prints as 72.
    out.format("%*.f %s", Unit_prec(Param_temperature), value, Unit_label(Param_temperature));
}

}  // namespace

Almanac_readouts Almanac_readouts_for(const Climate_record& climate, bool almanac_seen) {
    Almanac_readouts a;
    // Only a readable AverageHigh line sets almanac_seen, so a feed with just the other almanac
    // keys shows "---" throughout as well.
    if (!almanac_seen) {
        for (Text<40>* t : {&a.average_high, &a.average_low, &a.record_high, &a.record_low}) *t = "---";
        for (Text<20>* t : {&a.record_low_year, &a.record_high_year, &a.month_precip, &a.year_precip})
            *t = "---";
        return a;
    }
    Temperature_readout(a.average_high, climate.average_high);
    Temperature_readout(a.average_low, climate.average_low);
    Temperature_readout(a.record_high, climate.record_high);
    Temperature_readout(a.record_low, climate.record_low);
    a.record_low_year.format("%i", climate.record_low_year);
    a.record_high_year.format("%i", climate.record_high_year);
    a.month_precip = climate.month_precip;
    a.year_precip = climate.year_precip;
    return a;
}

void End_of_feed(Metar_parse_state& st) {
    Feed_answer& answer = st.answer;
    answer.almanac = Almanac_readouts_for(st.conditions.ClimateData, st.almanac_seen);
    if (st.metar_seen) {
        Store_distance_order(st.conditions);
        answer.kind = Feed_answer_kind::Conditions;
        // The body parser counts one day past the last one held, so that later lines are dropped;
        // a count of 6 is reported here as 5.
        answer.forecast_days = st.day_count < Forecast_days ? st.day_count : Forecast_days;
    } else {
        answer.kind = Feed_answer_kind::No_conditions;
    }
}
