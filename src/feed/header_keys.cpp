#include "feed/header_keys.h"

#include "base/text_values.h"

namespace {

bool City_line(Location_record& place, std::string_view line) {
    if (!Starts_with(line, "City:")) return false;
    std::string_view name = Trim(line.substr(5));
    if (name.empty()) return false;
    place.City = name;
    place.City.replace('_', ' ');
    return true;
}

// "Lon:" and "Lat:" anywhere in the line; the number is read from the fifth
// byte of the line on, 0 when there is none. A coordinate that is not finite
// is ignored. While the home location is shown, coordinates it already holds
// (non-zero) win over the feed's. Locked coordinates never change: false.
bool Coordinate_line(const Location_record& place, std::string_view line, float& coordinate) {
    if (place.Lock_lon_lat) return false;
    Decimal_read r = Read_decimal(Text_from(line, 4));
    if (r.kind == Decimal_read::Not_finite) return true;
    if (!(place.Home_flag && coordinate != 0.0f)) coordinate = static_cast<float>(r.value);
    return true;
}

// The location lookup: the header has named the place being looked up; the
// feed is fetched again for it.
Line_outcome Lookup_step(Metar_parse_state& st) {
    st.actions->Clear_warning_and_alarm_flags();
    Find_location_flag = 0;
    st.actions->Get_metar_string();
    st.actions->Update_all();
    st.actions->Alarm_update();
    return Line_outcome::Stop;
}

}  // namespace

Line_outcome Header_line(Metar_parse_state& st, std::string_view line) {
    Feed_actions& act = *st.actions;
    Location_record& place = st.location;
    std::string_view word;
    if (City_line(place, line)) {
        act.Show_settings_city(place.City.c_str());
    } else if (Key_word(line, "State:", word)) {
        place.State = word;
        act.Show_settings_state(place.State.c_str());
    } else if (Key_word(line, "Country:", word)) {
        place.Ctry = word;
    } else if (Contains(line, "Lon:")) {
        if (Coordinate_line(place, line, place.Lon)) act.Show_settings_lon(place.Lon);
    } else if (Contains(line, "Lat:")) {
        if (Coordinate_line(place, line, place.Lat)) act.Show_settings_lat(place.Lat);
    } else if (Key_word(line, "TZName:", word)) {
        place.TZName = word;
    } else if (Key_word(line, "WMO:", word)) {
        place.International = word;
    } else if (Key_word(line, "NEXRAD:", word)) {
        place.Nexrad = word;
        act.Show_radar_site(place.Nexrad.c_str());
    } else if (Starts_with(line, "RADREGION:")) {
        // A region without a value still ends the header (the region is then
        // empty); otherwise the feed would be fetched again for ever.
        if (!First_word(line.substr(10), word)) word = {};
        st.header_done = true;
        place.Radregion = word;
        act.Show_radar_region(place.Radregion.c_str());
        if (Find_location_flag) return Lookup_step(st);
    }
    return Line_outcome::Next_line;
}
