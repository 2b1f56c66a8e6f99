#pragma once
// What each cell of the nearby-stations table shows: its text and its tint.
//
// Texts carry no unit label; numbers use the decimals of the user's unit
// (one more for the temperature) and '.' as the decimal point in every
// locale. A missing reading shows "---". Tints come from the colour scale
// lightened by 200, so they stay pale: the grey ramp for the age of the
// observation and the distance, the colour table for the readings. Tints are
// worked out from the readings as received (Fahrenheit, mph, inches), so a
// cell has the same tint whatever units are shown.
#include <string_view>

#include "base/text.h"
#include "feed/records.h"

// Columns of the table, counted from 1.
enum Meso_column {
    Col_id = 1,
    Col_time = 2,
    Col_place = 3,
    Col_distance = 4,
    Col_temp = 5,
    Col_dewpoint = 6,
    Col_humidity = 7,
    Col_wind_dir = 8,
    Col_wind = 9,
    Col_gust = 10,
    Col_baro = 11,
    Col_rain_rate = 12,
};
constexpr int Meso_columns = 12;

// A cell whose background the table leaves as the desktop draws it.
constexpr int No_tint = -1;

// Lightening added to every tint of the table.
constexpr int Meso_tint_lighten = 200;

// The twelve cells of one row. Texts of columns 1, 2, 3 and 8 point into the
// record they were made from, which must outlive this; the others into this
// object's own buffers, so it is neither copied nor moved.
struct Meso_cells {
    std::string_view text[Meso_columns + 1];  // element 0 unused
    int tint[Meso_columns + 1];               // 0xRRGGBB or No_tint

    Meso_cells() = default;
    Meso_cells(const Meso_cells&) = delete;
    Meso_cells& operator=(const Meso_cells&) = delete;

    Text<24> number[Meso_columns + 1];
};

// The text colour of a cell tinted `tint` (0xRRGGBB) in a desktop palette
// whose text colour is `palette_text`: that colour while it stays readable on
// the tint (4.5:1), else black or white, whichever reads better. The pale
// tints take black in a dark palette, whose text is light.
int Meso_text_colour(int tint, int palette_text);

// Fills `cells` for station `r` in the current units.
void Make_meso_cells(const StationData& r, Meso_cells& cells);

// True when the row's distance is unknown (its block gave no coordinates).
bool Distance_missing(const StationData& r);
