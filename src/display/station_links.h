#pragma once
// Web pages about one station: its history on the weather service's site and
// a street map at its coordinates.
#include <string>
#include <string_view>

// The station's history page below `base` (the service's page address,
// ending in "/"). An identifier of exactly 4 characters is an airport:
//   base + "history/airport/ID/YYYY/M/D/DailyHistory.html?FULLALMANAC=ID"
// for the given local date (month and day without leading zeros); any other
// identifier is a personal station:
//   base + "weatherstation/WXDailyHistory.asp?ID=ID".
// The identifier comes from the feed: bytes other than letters, digits and
// "-._~" are percent-encoded, so it can never add a path or query of its own.
std::string Station_history_address(std::string_view base, std::string_view id, int year,
                                    int month, int day);

// The street map at (lat, lon), in decimal degrees with 4 decimals, below the
// street-map service's address `server`. Empty when either coordinate is
// missing (Missing_value or not a finite number): there is no place to show.
std::string Street_map_address(const std::string& server, float lat, float lon);
