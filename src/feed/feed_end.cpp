#include "feed/feed_end.h"

#include <string>

#include "feed/parameters.h"
#include "feed/converted_reading.h"
#include "feed/station_order.h"

namespace {

void Temperature_readout(Text<40>& out, float value) {
    out.format("%*.f %s", Unit_prec(Param_temperature), value, Unit_label(Param_temperature));
}

// After the user chose a favourite: its station, the first row whose id is the
// favourite's station id, becomes the live station; until a feed brings it the
// choice stays pending. A favourite that names no station (an airport abroad)
// has nothing to choose.
void Select_favourite_station(const Conditions_record& c, Feed_actions& actions) {
    if (Fav_callback_flag < 1 || Fav_callback_flag > Max_favourites) return;
    const std::string id = actions.Fav_station(Fav_callback_flag);
    if (id.empty()) {
        Fav_callback_flag = 0;
        return;
    }
    for (int i = 1; i <= c.No_rows; ++i) {
        const StationData& r = c.MesoData[i];
        if (r.id != id) continue;
        actions.Select_station_list_item(i - 1);
        Fav_callback_flag = 0;
        actions.Get_station_id();
        return;
    }
}

}  // namespace

Almanac_readouts Almanac_readouts_for(const Climate_record& climate, bool almanac_seen) {
    Almanac_readouts a;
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

int End_of_feed(Metar_parse_state& st) {
    Feed_actions& act = *st.actions;
    act.Show_almanac(Almanac_readouts_for(st.conditions.ClimateData, st.almanac_seen));
    if (st.metar_seen) {
        Store_distance_order(st.conditions);
        Find_location_flag = 0;
        act.Update_icons(st.day_count < Forecast_days ? st.day_count : Forecast_days);
        act.Update_meso_table();
        act.Update_station_list();
        act.Update_live_display();
    } else if (Search_location_flag) {
        Search_location_flag = 0;
    }
    Select_favourite_station(st.conditions, act);
    return st.metar_seen ? 1 : 0;
}
