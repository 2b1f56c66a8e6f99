#include "store/favourite_feed.h"

#include <string>

#include "base/fixed_format.h"
#include "base/missing.h"
#include "base/text_values.h"
#include "calc/colour_scale.h"
#include "feed/parameters.h"
#include "feed/station_readings.h"
#include "store/favourite_address.h"

namespace {

// The favourite's own keys come first, then the readings'
// (feed/station_readings.h); a line goes to the first key it contains.
enum Key { Key_station_id, Key_station, Key_first_reading, Key_count = Key_first_reading + Reading_key_count };

struct Key_texts {
    std::string_view text[Key_count] = {"StationID:", "Station:"};
    constexpr Key_texts() {
        for (int k = 0; k < Reading_key_count; ++k) text[Key_first_reading + k] = Reading_key_text[k];
    }
};
constexpr Key_texts Key_text{};

template <std::size_t N>
void Append_number(Text<N>& out, float value, int decimals) {
    if (Reading_missing(value)) out.append("---");
    else out.append(Fixed_text(value, decimals));
}

}  // namespace

void Read_favourite_feed(Feed_line_source& lines, std::string_view address, StationData& r) {
    r.rain_rate = 0.0f;
    const std::string airport = Favourite_airport(address);
    bool accepted = false;
    std::string_view line;
    while (lines.Next(line)) {
        for (int k = 0; k < Key_count; ++k) {
            const std::string_view key = Key_text.text[k];
            const std::size_t at = line.find(key);
            if (at == std::string_view::npos) continue;
            const std::string_view value = line.substr(at + key.size());
            if (k == Key_station_id || k == Key_station) {
                // The whole id decides, not the part that fits the record.
                r.id = Trim(value);
                accepted = airport.empty() || Trim(value) == airport;
            } else if (!accepted) {
            } else {
                Read_station_reading(static_cast<Reading_key>(k - Key_first_reading), value,
                                     Trim(value), Compass_names::Letters, r);
            }
            break;
        }
    }
}

bool Favourite_without_data(const StationData& r) { return r.temp_f == 0.0f && r.humidity == 0.0f; }

Favourite_summary Summary_for(const StationData& r) {
    Favourite_summary s;
    if (Favourite_without_data(r)) {
        s.text = "---";
        return s;
    }
    Append_number(s.text, r.temp, Unit_prec(Param_temperature));
    if (!Reading_missing(r.temp)) s.text.append("\xB0");
    s.text.append(" ");
    Append_number(s.text, r.humidity, 0);
    if (!Reading_missing(r.humidity)) s.text.append("%");
    s.text.append(" ");
    s.text.append(r.wind_dir_name.view());
    s.text.append("@");
    Append_number(s.text, r.wind, Unit_prec(Param_wind_speed));
    if (!Reading_missing(r.rain_rate) && r.rain_rate > 0.0f) {
        s.text.append(" ");
        Append_number(s.text, r.rain_rate, Unit_prec(Param_rain_rate));
    }
    if (!Reading_missing(r.temp_f))
        s.colour = Get_temp_color(100.0f * (r.temp_f + 20.0f) / 130.0f, 150, 0);
    return s;
}
