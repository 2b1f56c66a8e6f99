#pragma once
// The home location as set in the location settings, the search text, and the
// conditions address of the location on display.
#include <string>

#include "feed/text.h"

extern Text<80> Local_city;  // blanks already turned into underscores
extern Text<20> Local_state;
extern Text<20> Local_zip;
extern Text<20> Local_international;
extern float Local_lon, Local_lat;
extern Text<80> Search_location;  // blanks and commas replaced by "+"
// Long enough for any location with every byte of its values percent-encoded.
extern Text<1024> Metar_str;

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

// Blanks at both ends removed.
std::string Trim_blanks(std::string_view text);

// Bytes that cannot stand in an HTTP request line (controls, blanks, bytes
// above 0x7E) percent-encoded; everything else as it is.
std::string Request_safe(std::string_view text);
