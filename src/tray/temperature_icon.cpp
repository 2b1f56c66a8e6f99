/*
 * Picks what the tray shows for the live station: the row is checked before it is indexed, the
 * reading becomes text in the user's unit, and its Fahrenheit copy picks the colours.
 */
#include "tray/temperature_icon.h"

namespace {

struct Band {
    Rgb background;
    Rgb text;
};

// The first band whose test holds wins; exactly 0 F is white, so the icon's
// background turns transparent there.
Band Band_of(float f) {
    if (f <= -20) return {0x800080, 0xC0C0C0};
    // Has to stand before the f < 10 test, which would take 0 as well; -5 fails this one and gets
    // 0xFF00FF.
    if (f == 0) return {0xFFFFFF, 0x000000};
    if (f < 10) return {0xFF00FF, 0x000000};
    if (f <= 20) return {0x000080, 0xC0C0C0};
    if (f <= 30) return {0x0000FF, 0xC0C0C0};
    if (f <= 40) return {0x008080, 0xC0C0C0};
    if (f <= 50) return {0x00FFFF, 0x000000};
    if (f <= 60) return {0x008000, 0xC0C0C0};
    if (f <= 70) return {0x00FF00, 0x000000};
    if (f <= 85) return {0xFFFF00, 0x000000};
    if (f <= 100) return {0xFF0000, 0x000000};
    return {0x800000, 0xC0C0C0};
}

}  // namespace

Live_temperature Live_station_temperature(const Conditions_record& c) {
    if (!Live_row_valid(c))
        return {Missing_value, Missing_value};
    const StationData& row = c.MesoData[c.Live_station_no];
    return {row.temp, row.temp_f};
}

Temperature_look Temperature_icon_look(float temp, float temp_f) {
    Temperature_look look;
    const bool missing = Reading_missing(temp) || Reading_missing(temp_f);
    // A NaN fails each comparison in Band_of and would end in the last, hottest band, so
    // Missing_value is passed in its place.
    const Band band = Band_of(missing ? Missing_value : temp_f);
    look.background = band.background;
    look.text_color = band.text;
    if (missing)
        look.text = "--";
    else
        look.text.format("%02.0f", static_cast<double>(temp));
    return look;
}
