#pragma once
// The readings of a station block, in the key-and-value form that the home
// feed and the favourites' own feeds share: one key table, one compass and
// the same checks for both.
#include <string_view>

#include "feed/records.h"

// The reading keys, in the order a line is tested after the reader's own keys
// (row starts, times, places): a line goes to the first key it contains.
enum Reading_key {
    Reading_temp_f, Reading_dewpoint_f, Reading_humidity, Reading_wind_dir, Reading_wind_mph,
    Reading_wind, Reading_wind_gust_mph, Reading_wind_gust, Reading_pressure_in,
    Reading_pressure, Reading_precip_rate, Reading_key_count
};

inline constexpr std::string_view Reading_key_text[Reading_key_count] = {
    "TempF:", "DewpointF:", "Humidity:", "WindDir:", "WindMPH:", "Wind:",
    "WindGustMPH:", "WindGust:", "PressureIn:", "Pressure:", "PrecipRate:",
};

// How a feed names the compass points: the home feed writes the four
// cardinal points as words ("North"), the favourites' feeds as letters ("N");
// the other twelve points are letters in both.
enum class Compass_names { Words, Letters };

struct Compass_point {
    const char* word;
    const char* letters;
    float eighths;  // eighths of a circle from North, clockwise
};

inline constexpr Compass_point Compass[] = {
    {"North", "N", 0.0f}, {"NNE", "NNE", 0.5f}, {"NE", "NE", 1.0f},    {"ENE", "ENE", 1.5f},
    {"East", "E", 2.0f},  {"ESE", "ESE", 2.5f}, {"SE", "SE", 3.0f},    {"SSE", "SSE", 3.5f},
    {"South", "S", 4.0f}, {"SSW", "SSW", 4.5f}, {"SW", "SW", 5.0f},    {"WSW", "WSW", 5.5f},
    {"West", "W", 6.0f},  {"WNW", "WNW", 6.5f}, {"NW", "NW", 7.0f},    {"NNW", "NNW", 7.5f},
};

// Eighths of a circle for a wind direction name in the given naming; false
// (and `eighths` unchanged) for any other name.
bool Wind_dir_value(std::string_view name, Compass_names names, float& eighths);

// Stores the reading of key `k` into `r`, as received and in the user's
// units. `value` is the text after the key, `trimmed` the same without
// surrounding blanks (the wind direction's name is taken trimmed).
// - "N/A" or "NA" in the value, or a number that is not finite, is
//   Missing_value in both copies; a value that is no number reads 0.
// - The pressure outside 26 to 34 inches (bounds excluded) is not available.
// - A gust shown below the wind is raised to it, whichever of the two came
//   first; the received gust keeps the feed's number.
// - The wind direction keeps its name as received and takes its eighths from
//   the compass; an unknown name leaves the eighths as they were.
void Read_station_reading(Reading_key k, std::string_view value, std::string_view trimmed,
                          Compass_names names, StationData& r);
