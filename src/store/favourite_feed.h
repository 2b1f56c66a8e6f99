#pragma once
// A favourite's own feed file ("fav<slot>.txt"): station blocks in the key and
// value form of the home feed, read into the favourite's one record, and the
// one-line summary the live panel shows for it.
#include <string_view>

#include "base/text.h"
#include "feed/feed_lines.h"
#include "feed/records.h"

// Reads the lines into `r`. rain_rate starts at 0; every other field keeps its
// value until a line replaces it. A "StationID:" or "Station:" line sets the id
// and decides whether the block's readings are taken: every block when the
// favourite's `address` names no airport ("STATION="), else only the block of
// that airport (its id equal to the named one). The readings are read as the
// home feed's station blocks read them (feed/station_readings.h), with the
// compass points named by letters ("N", "NNE", ... "NNW").
void Read_favourite_feed(Feed_line_source& lines, std::string_view address, StationData& r);

// True when the record holds no reading yet (temperature and humidity both
// exactly 0): its summary is "---" on grey.
bool Favourite_without_data(const StationData& r);

// Grey of a summary that has no temperature.
constexpr int Favourite_grey = 0xA0A0A0;

struct Favourite_summary {
    Text<260> text;  // Windows-1252: the degree sign is 0xB0
    int colour = Favourite_grey;  // background, 0xRRGGBB
};

// "72° 45% NNW@5", with " 0.12" (the rain rate) appended while it rains:
// temperature and wind with the decimals of the user's units, humidity with
// none, each missing number as "---". The background follows the temperature
// colour scale from -20 F (0) to 110 F (100), lightened by 150; grey when the
// temperature is missing. A record without data gives "---" on grey.
Favourite_summary Summary_for(const StationData& r);
