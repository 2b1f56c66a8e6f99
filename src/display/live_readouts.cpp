/*
 * Turns a station record into the live panel's texts and gauge values without touching a control.
 * Live_readouts_for sends its numbers through Reading, which picks dashes or formatted text from a
 * missing flag worked out by the caller. That flag mostly comes from the reading as received,
 * while the number printed is the converted copy. The functions after it build single lines on
 * their own from the location, the record or the unit table.
 */
#include "display/live_readouts.h"

#include "base/fixed_format.h"
#include "feed/parameters.h"

namespace {

constexpr const char* Missing_text = "---";

// The caller supplies the missing test because it differs by reading: 0 is a gap for humidity but
// a real value for rain rate.
template <std::size_t N>
void Reading(Text<N>& out, bool missing, int param_row, float value, int extra_decimals = 0) {
    if (missing) out = Missing_text;
    else Format_value_unit(out, param_row, value, extra_decimals);
}

// Feels-like readout: the settled wind chill or heat index, or "---" with
// the caption kept.
void Feels_like(Live_readouts& out, const Feels_like_reading& feels_like) {
    out.feels_like_kind = feels_like.kind;
    if (feels_like.kind == Feels_like_kind::None) out.feels_like = Missing_text;
    else Format_value_unit(out.feels_like, Param_temperature, feels_like.value);
}

// Only the missing mark gives dashes here, so a humidity of 0 prints as a number in the title.
std::string Whole_or_dashes(float value) {
    return Reading_missing(value) ? std::string("--") : Fixed_text(value, 0);
}

}  // namespace

const char* Feels_like_caption(Feels_like_kind kind) {
    switch (kind) {
        case Feels_like_kind::Wind_chill: return "Wind Chill:";
        case Feels_like_kind::Heat_index: return "Heat Index:";
        case Feels_like_kind::None: break;
    }
    return nullptr;
}

Live_readouts Live_readouts_for(const StationData& r, const Feels_like_reading& feels_like) {
    Live_readouts out;
    Reading(out.temperature, Reading_missing(r.temp_f), Param_temperature, r.temp, 1);
    Reading(out.humidity, r.humidity <= 0.0f, Param_humidity, r.humidity);
    Reading(out.dewpoint, Reading_missing(r.dewpoint_f), Param_dewpoint, r.dewpoint);
    Reading(out.barometer, Reading_missing(r.baro_in), Param_barometer, r.baro);
    Reading(out.rain_rate, r.rain_rate_in < 0.0f, Param_rain_rate, r.rain_rate);
    // Exactly 0 is caught before formatting, so calm air shows a word with no number or unit.
    if (r.wind == 0.0f) out.wind = "Calm";
    else Reading(out.wind, Reading_missing(r.wind), Param_wind_speed, r.wind);
    Reading(out.gust, Reading_missing(r.gust_mph) || r.gust_mph == 0.0f, Param_wind_speed, r.gust);
    Feels_like(out, feels_like);

    out.wind_direction = r.wind_dir_name;
    if (r.time_text.empty())
        out.observation_time = "Updated at: ---";
    else
        out.observation_time.format("Updated at: %s %s", r.time_text.c_str(), r.date_text.c_str());
    out.link_text = r.url_text;
    out.thermometer = r.temp;
    out.humidity_gauge = r.humidity;
    out.compass = r.wind_dir;
    out.compass_speed = r.wind;
    // Repeats the gust readout's test, so a gust of 0 reaches the compass as missing and the two
    // agree.
    out.compass_gust =
        Reading_missing(r.gust_mph) || r.gust_mph == 0.0f ? Missing_value : r.gust;
    return out;
}

std::string Location_line() {
    std::string line = Shown_location.City.str();
    // Each comma is added with the part it precedes, so an empty State leaves no doubled
    // separator.
    if (!Shown_location.State.empty()) line += ", " + Shown_location.State.str();
    if (!Shown_location.Ctry.empty()) line += ", " + Shown_location.Ctry.str();
    return line;
}

std::string Title_text(const StationData& r) {
    return Whole_or_dashes(r.temp) + "\xB0 " + Whole_or_dashes(r.humidity) + "% " +
           r.wind_dir_name.str() + "@" + Whole_or_dashes(r.wind);
}

std::string Precip_total_label() {
    std::string label = Type_label(Unit_rain_rate);
    const std::string::size_type per = label.find('/');
    // "mm/h" is cut at the slash to "mm"; a label without a slash, such as an empty one, stays
    // whole.
    if (per != std::string::npos) label.erase(per);
    return label;
}
