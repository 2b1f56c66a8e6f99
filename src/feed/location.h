#pragma once
// The home location as set in the location settings, the search text, and the
// conditions address of the location on display.
#include <string>

#include "base/text.h"

struct Home_record {
    Text<80> Local_city;  // blanks already turned into underscores
    Text<20> Local_state;
    Text<20> Local_zip;
    Text<20> Local_international;
    float Local_lon = 0.0f, Local_lat = 0.0f;
    Text<80> Search_location;  // blanks and commas replaced by "+"
    // Long enough for any location with every byte of its values
    // percent-encoded.
    Text<1024> Metar_str;
};

extern Home_record Home;

// The location settings fields as typed.
struct Location_fields {
    std::string city, state, zip, international;
    float lon = 0.0f, lat = 0.0f;
    int lock = 0;
};

// Takes the typed settings as the home settings and makes them the location on
// display: texts trimmed, blanks in the city turned into underscores; typed
// coordinates win when either is non-zero, otherwise the shown coordinates
// fill them in. Rebuilds Metar_str. Returns the coordinates the fields should
// show.
Location_fields Take_location_settings(const Location_fields& typed);

// The home settings (Local_*) become the location on display: City, State,
// Zip, International, Lat and Lon copied, Metar_str rebuilt.
void Show_local_location();

// Builds Metar_str for the location on display, by the first rule that applies:
// ZIP code; city and state; international station; city and country search;
// otherwise Metar_str stays as it was. Every value (place, sponsor code) is
// percent-encoded, so none can change the path or add a parameter.
void Get_metar_string();

// The search address for Search_location, its text percent-encoded (its "+"
// separators kept).
std::string Search_address();

