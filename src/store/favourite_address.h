#pragma once
// A favourite station is kept as a label and one feed address that asks the
// feed server for that station alone. These build such an address from the
// location on display and the station's id, and read one back when the user
// chooses the favourite.
#include <string>
#include <string_view>

#include "base/text.h"

// The location a favourite's address is built from (the location on display).
struct Favourite_place {
    std::string zip, state, city, international;
};

// An airport's id has exactly four characters; every other id is a personal
// weather station.
bool Is_airport_id(std::string_view id);

// The path (after the feed server's base and "/") of the favourite address for
// station `id`, by the first form of the place that is set: ZIP code, city with
// state, international station. Blanks in the city become "_". Every value is
// percent-encoded, so no byte of a station id can change the path or add a
// parameter. An international airport's path names no station. Empty when the
// place has no form, or the id is empty.
std::string Favourite_path(const Favourite_place& place, std::string_view id);

// True when the place has a form an address can be built from.
bool Has_favourite_form(const Favourite_place& place);

// What a favourite's address says about its location: exactly one of the ZIP
// code, the state with the city (underscores kept for blanks), or the
// international station is set.
struct Favourite_location {
    Text<20> zip;
    Text<20> state;
    Text<80> city;
    Text<20> international;
};

// The most characters a favourite's address gives the state, and the ZIP code
// or the international station number; longer values are cut to these.
constexpr std::size_t Favourite_state_width = 2;
constexpr std::size_t Favourite_number_width = 5;

// Reads the location out of a favourite's address: the part between
// "/auto/tessaly/" and the query. "global/stations/<n>.html" gives the
// international station, "<state>/<city>" the city (".html" removed when it
// is there), anything else the ZIP code. The state keeps its first two
// characters, the ZIP code and the station number their first five. The base
// before it may be any server, so a favourite saved with another server
// address still reads. False, and `out` untouched, when the address has no
// such part, a value is empty, holds a broken "%" escape, or the city does
// not fit its field.
bool Read_favourite_location(std::string_view address, Favourite_location& out);

// The station id of a favourite's address: the value of its "STATION=" or
// "PWSSTATION=" parameter, decoded; empty when it has neither.
std::string Favourite_station(std::string_view address);

// The value of the "STATION=" parameter alone (an airport favourite); empty
// when there is none.
std::string Favourite_airport(std::string_view address);
