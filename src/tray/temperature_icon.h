#pragma once
// What the tray's temperature icon shows: the live station's temperature as
// text on a square whose colour follows the temperature in degrees F.
#include "base/missing.h"
#include "base/text.h"
#include "feed/records.h"
#include "tray/icon_file.h"

struct Temperature_look {
    Text<48> text;      // "%02.0f" of the temperature, "--" when missing
    Rgb background = 0;
    Rgb text_color = 0;
};

// The live station's reading (temp in the user's unit, temp_f in degrees F),
// or Missing_value in both before any station was parsed, with no rows, or
// with Live_station_no outside 1..No_rows (a zero-filled row must not show
// "00").
struct Live_temperature {
    float temp;
    float temp_f;
};
Live_temperature Live_station_temperature(const Conditions_record& conditions);

// The text and colours for a reading. Missing (at most -999 or not finite) in
// either copy gives "--" on the coldest band's colours.
Temperature_look Temperature_icon_look(float temp, float temp_f);
