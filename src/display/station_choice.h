#pragma once
// The live panel's choice of station among the nearby stations (MesoData rows
// 1 to No_rows, nearest first): the selector's item labels, and which row to
// show after a new feed.
#include <string>

#include "feed/records.h"

// The selector's label of a station: "Springfield: Oak Park 1.25 miles
// (KXYZ12)", that is place, neighbourhood, distance with the distance unit's
// decimals ("---" when missing) and label, and identifier. A station without a place name first
// takes its neighbourhood as its place, in the record itself, so every later
// reader sees the neighbourhood as the place.
std::string Station_label(StationData& r);

// The row of `rows` (1 to no_rows) to show after a parse, given the row shown
// so far and the identifier of the station the user chose:
// - no stations (no_rows 0 or less): the row shown so far;
// - the chosen identifier found: its first row, wherever the new feed put it
//   (an empty identifier, nothing chosen yet, matches no row);
// - not found: the row shown so far while the feed still has that row,
//   otherwise row 1, the nearest station.
// Identifiers are compared exactly, case included.
int Live_station_row(const char* station_id, int shown_row, const StationData* rows, int no_rows);

// The first row 1 to no_rows whose identifier is `station_id`; 0 when none
// does or the identifier is empty.
int Find_station_row(const char* station_id, const StationData* rows, int no_rows);
