#pragma once
// What a screen reader says for the live panel's gauges and readouts: a name
// for what each one shows and a text for its reading in the user's units.
// Plain decisions; the widgets hand these texts to the desktop's
// accessibility interface.
//
// Texts are bytes in the program's Windows-1252 encoding, like every display
// text (the degree sign is 0xB0). A reading that is not there reads as
// "not reported", never as the "---" drawn on screen.
#include <string>
#include <string_view>

constexpr const char* Not_reported_text = "not reported";

// The temperature in the user's unit as the thermometer holds it, with the
// temperature readout's decimals: "59.1 \xB0F", "15.1 \xB0C".
std::string Temperature_reading_text(double value);

// The relative humidity as the humidity gauge holds it: "86 %". As on the
// gauge, 0 % and below mean no working sensor.
std::string Humidity_reading_text(double percent);

// The sixteen-point name of a direction in eighths of a circle ("N", "NNE",
// ... "NNW"), the nearest point; empty for a direction with no reading.
std::string Compass_point_name(double eighths);

// The wind as the compass holds it, speed and gust in the user's unit:
// "SSW 15 mph, gusts 20 mph". A speed of exactly 0 is "Calm"; a missing or
// 0 gust is left out; a missing direction leaves out the point; a missing
// speed with a direction reads "SSW, speed not reported"; neither is
// "not reported".
std::string Wind_reading_text(double direction_eighths, double speed, double gust);

// The name of the live panel's readout control `control` ("dewpoint" is
// "Dew point", "forecast_hilo_2" is "Day 2 high and low"); empty for a control
// this table does not know.
std::string Readout_name(std::string_view control);

// The reading of a readout that shows `shown`: the text itself, or
// "not reported" when it is empty or only dashes (the "---" of a missing
// reading). Other bytes pass through unchanged, so UTF-8 stays UTF-8.
std::string Readout_reading_text(std::string_view shown);
