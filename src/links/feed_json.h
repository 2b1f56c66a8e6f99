#pragma once
// The conditions records as JSON, for bug reports and scripts: the location,
// the current conditions with the live station, the forecast, the almanac and
// the nearby stations in the order the stations table shows them.
//
// Texts are the feed's bytes turned into UTF-8 (valid UTF-8 stays as it is,
// anything else is read as Latin-1). Readings are the converted (shown) and
// received copies under their record names; a missing or non-finite reading
// is null. Distances have three decimals and ages four.
#include <string>

// The records as one JSON document, ending in a line break.
std::string Feed_records_json();
