/*
 * Fills one table row, giving each column a text and a tint. Number formats a reading into the
 * row's own buffer and points the cell's text at it, while names, times and directions are viewed
 * directly in the station record. A tinted column scales its reading to a percentage of a fixed
 * span and passes that to the colour scale through Colour_tint or Grey_tint.
 */
#include "display/meso_cells.h"

#include <cmath>

#include "base/contrast.h"
#include "calc/colour_scale.h"
#include "feed/parameters.h"

namespace {

constexpr std::string_view Missing_text = "---";

int Colour_tint(double value) {
    return Get_temp_color(static_cast<float>(value), Meso_tint_lighten, 0);
}

int Grey_tint(double value) {
    return Get_temp_color(static_cast<float>(value), Meso_tint_lighten, 1);
}

// A number cell: the shown value with the unit's decimals, or "---".
void Number(Meso_cells& c, int column, bool missing, int param_row, float shown,
            int extra_decimals = 0) {
    if (missing) {
        // The dashes are a constant that lives as long as the program, so the view stays valid
        // without a buffer.
        c.text[column] = Missing_text;
        return;
    }
    Format_value(c.number[column], param_row, shown, extra_decimals);
    // The view is taken after formatting because it keeps the length it is made with.
    c.text[column] = c.number[column].view();
}

}  // namespace

int Meso_text_colour(int tint, int palette_text) {
    return Readable_text_colour(tint, {palette_text});
}

bool Distance_missing(const StationData& r) {
    return Reading_missing(r.distance);
}

void Make_meso_cells(const StationData& r, Meso_cells& c) {
    // Element 0 belongs to no column, but tint has no initialiser, so it is set here rather than
    // left indeterminate.
    c.text[0] = {};
    c.tint[0] = No_tint;

    c.text[Col_id] = r.id.view();
    c.tint[Col_id] = No_tint;

    c.text[Col_time] = r.time_text.empty() ? std::string_view("---") : r.time_text.view();
    // A quarter of an hour is the full span: an age of 0.125 hours gives 50.
    c.tint[Col_time] = Grey_tint(r.age_hours * 100.0 / 0.25);

    c.text[Col_place] = r.city.view();
    c.tint[Col_place] = No_tint;

    Number(c, Col_distance, Distance_missing(r), Param_distance, r.distance);
    // Ten miles is the full span, so 2.5 miles gives 25.
    c.tint[Col_distance] = Grey_tint(r.distance_mi * 100.0 / 10.0);

    Number(c, Col_temp, Reading_missing(r.temp_f), Param_temperature, r.temp, 1);
    // The span runs from -20 to 110 degrees Fahrenheit: 45 gives 65 * 100 / 130 = 50.
    c.tint[Col_temp] = Colour_tint((r.temp_f + 20.0) * 100.0 / 130.0);

    Number(c, Col_dewpoint, Reading_missing(r.dewpoint_f), Param_dewpoint, r.dewpoint);
    c.tint[Col_dewpoint] = Colour_tint((r.dewpoint_f + 20.0) * 100.0 / 130.0);

    // A humidity of 0 is a station without a hygrometer, not a dry day.
    Number(c, Col_humidity, !(r.humidity > 0.0f), Param_humidity, r.humidity);
    c.tint[Col_humidity] = Colour_tint(r.humidity);

    c.text[Col_wind_dir] = r.wind_dir_name.view();
    c.tint[Col_wind_dir] = No_tint;

    Number(c, Col_wind, Reading_missing(r.wind_mph), Param_wind_speed, r.wind);
    // The factor 2.5 puts 100 at 40 mph, so 10 mph gives 25.
    c.tint[Col_wind] = Colour_tint(2.5 * r.wind_mph);

    // A gust of 0 means the station reports no gusts.
    Number(c, Col_gust, Reading_missing(r.gust_mph) || r.gust_mph == 0.0f, Param_wind_speed, r.gust);
    c.tint[Col_gust] = Colour_tint(2.5 * r.gust_mph);

    Number(c, Col_baro, Reading_missing(r.baro_in), Param_barometer, r.baro);
    // The span runs from 29 to 31 inches, so 30 gives 50.
    c.tint[Col_baro] = Colour_tint((r.baro_in - 29.0) * 100.0 / 2.0);

    // The negated comparison makes a NaN count as missing too, which a plain test for below 0
    // would not.
    Number(c, Col_rain_rate, !(r.rain_rate >= 0.0f), Param_rain_rate, r.rain_rate);
    c.tint[Col_rain_rate] = Colour_tint(r.rain_rate_in * 100.0 / 0.2);
}
