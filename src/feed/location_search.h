#pragma once
// Searching for a place by free text, and going back to the home location:
// what these do to the location records. The settings panel fields and the
// download are the caller's.
#include <string_view>

// The home location from the settings becomes the location on display:
// Home_flag set, City, State, Zip, International, Lat and Lon copied from the
// Local_ settings, Metar_str rebuilt. A search still marked is dropped
// (Search_location_flag and Find_location_flag cleared), so the next
// download fetches home and a search answer still on its way looks nothing
// up: after an error page the search would
// otherwise be sent again at every tick (and a server that keeps failing
// would raise its pop-up every three seconds), and the home command would
// be overridden by the pending search.
void Take_home_location();

// True when the text starts with a whole number other than zero (an optional
// sign, then digits), as a ZIP code does: "85048", "85048 Phoenix", "-3".
bool Begins_with_nonzero_number(std::string_view text);

// Starts a search for Search_location: clears Home_flag; trims the text; Zip
// becomes the trimmed text when it begins with a non-zero whole number (cut to
// fit), else empty; every blank and comma in Search_location becomes "+";
// City and State are emptied; Find_location_flag and Search_location_flag are
// set and Metar_str is rebuilt. The caller then requests the download, which
// uses the search address while Search_location_flag is set.
void Start_location_search();
