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

void Shown(Metar_parse_state& st, Header_field field, std::string_view text, float number = 0) {
    st.answer.header.push_back({field, std::string(text), number});
}

}  // namespace

Line_outcome Header_line(Metar_parse_state& st, std::string_view line) {
    Location_record& place = st.location;
    std::string_view word;
    if (City_line(place, line)) {
        Shown(st, Header_field::City, place.City.view());
    } else if (Key_word(line, "State:", word)) {
        place.State = word;
        Shown(st, Header_field::State, place.State.view());
    } else if (Key_word(line, "Country:", word)) {
        place.Ctry = word;
    } else if (Contains(line, "Lon:")) {
        if (Coordinate_line(place, line, place.Lon)) Shown(st, Header_field::Lon, {}, place.Lon);
    } else if (Contains(line, "Lat:")) {
        if (Coordinate_line(place, line, place.Lat)) Shown(st, Header_field::Lat, {}, place.Lat);
    } else if (Key_word(line, "TZName:", word)) {
        place.TZName = word;
    } else if (Key_word(line, "WMO:", word)) {
        place.International = word;
    } else if (Key_word(line, "NEXRAD:", word)) {
        place.Nexrad = word;
        Shown(st, Header_field::Radar_site, place.Nexrad.view());
    } else if (Starts_with(line, "RADREGION:")) {
        // A region without a value still ends the header (the region is then
        // empty); otherwise the feed would be fetched again for ever.
        if (!First_word(line.substr(10), word)) word = {};
        st.header_done = true;
        place.Radregion = word;
        Shown(st, Header_field::Radar_region, place.Radregion.view());
        // During a location lookup the header has named the place being
        // looked up: its feed is to be fetched again.
        if (st.looking_up) {
            st.answer.kind = Feed_answer_kind::Location_lookup;
            return Line_outcome::Stop;
        }
    }
    return Line_outcome::Next_line;
}
