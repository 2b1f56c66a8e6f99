#pragma once
// What the live panel shows for one station record: the texts of its readouts,
// the values its gauges take, the location line and the window title. Plain
// decisions; the panel code only puts them into controls.
//
// Readings come from the record's converted copy, in the user's units, with
// the decimals and labels of the current unit choices; a reading is shown as
// "---" when the copy named for it says it is missing. All texts are bytes in
// the program's Windows-1252 encoding (the degree sign is 0xB0).
#include <string>

#include "base/text.h"
#include "feed/records.h"

// Caption of the feels-like readout: "Wind Chill:", "Heat Index:", or nullptr
// for None (no temperature, or no humidity for a heat index: the caption is
// kept).
const char* Feels_like_caption(Feels_like_kind kind);

struct Live_readouts {
    Text<40> temperature;  // one decimal more than the unit's, so 72.4 °F and 22.4 °C
    Text<40> humidity;     // "---" at 0 % and below: no working sensor
    Text<40> dewpoint;
    Text<40> barometer;
    Text<40> rain_rate;    // "---" only below 0; a dry 0.00 in/h is a reading
    Text<40> wind;         // "Calm" at exactly 0
    Text<40> gust;         // "---" at exactly 0 as well as when missing
    Text<40> feels_like;
    Feels_like_kind feels_like_kind = Feels_like_kind::None;
    Text<20> wind_direction;   // as received ("North", "NNE", ...)
    Text<60> observation_time; // "Updated at: <time> <date>", "Updated at: ---" when unknown
    Text<80> link_text;        // the station's link label; empty: no link to show

    float thermometer = 0.0f;     // the temperature, or Missing_value
    float humidity_gauge = 0.0f;  // percent
    float compass = 0.0f;         // eighths of a circle
    float compass_speed = 0.0f;   // the wind speed in the user's unit, or Missing_value
    float compass_gust = 0.0f;    // the gust as the gust readout has it, or Missing_value
};

// The readouts for the live station `r`, whose feels-like reading was settled
// with the live station (feed/feels_like.h). Changes nothing.
Live_readouts Live_readouts_for(const StationData& r, const Feels_like_reading& feels_like);

// The location line: City, then ", State" when there is one, then ", Ctry"
// when there is one. Reads the location globals.
std::string Location_line();

// The main window's title for the live station: "72° 45% NNW@5": temperature,
// humidity and wind speed without decimals in the user's units, "--" for each
// that is missing, and the wind direction as received.
std::string Title_text(const StationData& r);

// The unit label of the almanac's precipitation totals. The totals are
// converted with the rain-rate unit's factor (inches or millimetres), so their
// label is that unit's without the "per hour".
std::string Precip_total_label();
