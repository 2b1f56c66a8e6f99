#include "feed/station_blocks.h"

#include <cstring>

#include "base/text_values.h"
#include "calc/distance.h"
#include "calc/units.h"
#include "feed/converted_reading.h"
#include "feed/observation_time.h"
#include "feed/parameters.h"
#include "feed/station_fields.h"
#include "feed/station_readings.h"

namespace {

// The station keys in the order in which a line is tested; a line goes to the
// first key it contains. The block's own keys come first, then the readings'
// (feed/station_readings.h).
enum Key {
    Key_station, Key_tzoffset, Key_station_id, Key_time, Key_date, Key_city, Key_neighborhood,
    Key_url, Key_url_text, Key_lon, Key_lat, Key_first_reading,
    Key_count = Key_first_reading + Reading_key_count
};

struct Key_texts {
    std::string_view text[Key_count] = {
        "Station:", "TZOFFSET:", "StationID:", "Time:", "Date:", "City:", "Neighborhood:",
        "URL:", "URLText:", "Lon:", "Lat:",
    };
    constexpr Key_texts() {
        for (int k = 0; k < Reading_key_count; ++k) text[Key_first_reading + k] = Reading_key_text[k];
    }
    constexpr std::string_view operator[](int k) const { return text[k]; }
};
constexpr Key_texts Key_text{};
static_assert(Key_count <= 32, "a line's keys are found as the bits of one word");

// Keys by the byte before their colon: bit k of entry c is set when key k
// ends in c and ':'.
struct Key_index {
    unsigned by_last[256] = {};
    constexpr Key_index() {
        for (int k = 0; k < Key_count; ++k) {
            const std::string_view key = Key_text[k];
            by_last[static_cast<unsigned char>(key[key.size() - 2])] |= 1u << k;
        }
    }
};
constexpr Key_index Keys_by_last{};

// Every key ends with a colon, so the keys a line contains all end at one of
// its colons: one pass over the colons finds them all.
unsigned Keys_in(std::string_view line) {
    unsigned found = 0;
    const char* p = line.data();
    const char* end = p + line.size();
    while ((p = static_cast<const char*>(std::memchr(p, ':', end - p))) != nullptr) {
        const std::size_t upto = static_cast<std::size_t>(p - line.data()) + 1;
        unsigned candidates =
            upto >= 2 ? Keys_by_last.by_last[static_cast<unsigned char>(p[-1])] & ~found : 0;
        while (candidates) {
            const int k = __builtin_ctz(candidates);
            candidates &= candidates - 1;
            const std::string_view key = Key_text[k];
            if (key.size() > upto) continue;
            const char* at = line.data() + (upto - key.size());
            std::size_t i = key.size() - 2;  // the last two bytes already match
            while (i > 0 && at[i - 1] == key[i - 1]) --i;
            if (i == 0) found |= 1u << k;
        }
        ++p;
    }
    return found;
}

// Opens the row of a new block, or reopens the current one when the last block
// was dropped (only that block gives way); false when the row limit leaves no
// room.
bool Start_row(Metar_parse_state& st) {
    int& rows = st.conditions.No_rows;
    const bool reuse = st.reuse_row && rows >= 1;
    st.reuse_row = false;
    if (!reuse) {
        if (rows >= Max_rows) {
            st.row = nullptr;
            return false;
        }
        ++rows;
    }
    st.row_no = rows;
    st.row = &st.conditions.MesoData[rows];
    st.row_has_lat = st.row_has_lon = false;
    // A new row starts clean: no reading and no text of the station that held
    // the row before survives into this block.
    Clear_station(*st.row);
    return true;
}

void Airport_start(Metar_parse_state& st, std::string_view trimmed) {
    if (!Start_row(st)) return;
    StationData& r = *st.row;
    r.rain_rate = r.rain_rate_in = 0.0f;
    std::string_view name = Text_from(trimmed, Key_text[Key_station].size());
    r.id = name.empty() ? std::string_view("----") : name;
}

void Personal_start(Metar_parse_state& st, std::string_view trimmed) {
    if (!Start_row(st)) return;
    st.row->id = Text_from(trimmed, Key_text[Key_station_id].size());
}

void Set_missing(float& received, float& shown) { received = shown = Missing_value; }

// The distance from the location, once the block has given both coordinates,
// whichever came first.
void Update_distance(Metar_parse_state& st) {
    StationData& r = *st.row;
    if (!(st.row_has_lat && st.row_has_lon)) {
        Set_missing(r.distance_mi, r.distance);
        return;
    }
    float miles = Distance(r.lat, r.lon, st.location.Lat, st.location.Lon);
    if (!Convert_reading(Param_distance, miles, r.distance_mi, r.distance))
        Set_missing(r.distance_mi, r.distance);
}

void Coordinate(Metar_parse_state& st, std::string_view value, float& coordinate, bool& known) {
    Decimal_read v = Read_decimal(value);
    known = v.kind != Decimal_read::Not_finite;
    coordinate = known ? static_cast<float>(v.value) : Missing_value;
    Update_distance(st);
}

// "TZOFFSET:%f" at the start of the line: hours to add to local time for UTC,
// 0 to below 24 (-7 gives 7, +1 gives 23). False when there is no number.
bool Tz_offset(Metar_parse_state& st, std::string_view line) {
    if (!Starts_with(line, Key_text[Key_tzoffset])) return false;
    Decimal_read v = Read_decimal(line.substr(Key_text[Key_tzoffset].size()));
    if (v.kind != Decimal_read::Finite) return false;
    if (st.row) {
        float hours = -static_cast<float>(v.value);
        st.row->tz_hours = hours < 0.0f ? 24.0f - static_cast<float>(v.value) : hours;
    }
    return true;
}

// The keys of the current row (after the row starts and "TZOFFSET:").
void Row_key(Metar_parse_state& st, Key k, std::string_view line) {
    StationData& r = *st.row;
    const std::size_t key_size = Key_text[k].size();
    const std::string_view value = Text_from(line, key_size);
    const std::string_view trimmed_value = Text_from(Trim(line), key_size);
    switch (k) {
    case Key_time:
    case Key_date:
        Observation_time(r, value, st.now);
        st.conditions.Datestr = r.date_text;
        st.conditions.Timestr = r.time_text;
        break;
    case Key_city:
        r.city = trimmed_value;
        // A personal station without an id is dropped: the next block takes its row.
        st.reuse_row = r.id.empty();
        break;
    case Key_neighborhood: r.neighborhood = trimmed_value; break;
    case Key_url: r.url = trimmed_value; break;
    case Key_url_text: r.url_text = trimmed_value; break;
    case Key_lon: Coordinate(st, value, r.lon, st.row_has_lon); break;
    case Key_lat: Coordinate(st, value, r.lat, st.row_has_lat); break;
    default:
        if (k >= Key_first_reading)
            Read_station_reading(static_cast<Reading_key>(k - Key_first_reading), value,
                                 trimmed_value, Compass_names::Words, r);
        break;
    }
}

}  // namespace

void Station_line(Metar_parse_state& st, std::string_view line) {
    // The keys the line contains, tried in their order.
    for (unsigned keys = Keys_in(line); keys != 0; keys &= keys - 1) {
        const int k = __builtin_ctz(keys);
        switch (k) {
        case Key_station:
            if (!st.metar_seen) continue;
            return Airport_start(st, Trim(line));
        case Key_tzoffset:
            if (!Tz_offset(st, line)) continue;
            return;
        case Key_station_id:
            return Personal_start(st, Trim(line));
        default:
            if (st.row) Row_key(st, static_cast<Key>(k), line);
            return;
        }
    }
}
