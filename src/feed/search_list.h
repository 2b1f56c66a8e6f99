#pragma once
// The answer to a location search that matched several places: lines of
// "DB.<n>.<key>=<value>", grouped by place number n from 0, with the keys
// city.underscore, city, state, country, zip and wmo. A value is the first
// blank-free word after the "=". Lines are taken as the feed parser takes
// them (pieces of at most 199 bytes).
#include <string>
#include <vector>

#include "feed/feed_lines.h"

// One entry of the list window: "%-30s%-3s%-3s" of the place's city (blanks
// for underscores), state and country, and its position from 0.
struct List_entry {
    std::string text;
    int value = 0;
};

// One entry per ".country=" line, in file order. A place whose city line is
// missing shows an empty city; one whose state or country line is missing or
// unreadable shows "--" there. Nothing carries over from one place to the
// next.
std::vector<List_entry> Read_list_entries(Feed_line_source& lines);

// A field of the location settings panel and the text it is to show.
enum class Location_field { City, State, Zip, International };
struct Shown_field {
    Location_field field;
    std::string text;
};

struct List_choice {
    // Place `index` had at least one line, so City, State, Country, Zip and
    // International now describe it, Find_location_flag is set and Metar_str
    // is rebuilt for it: its feed is to be requested.
    bool request_download = false;
    // Settings panel fields to update, in the order their lines came.
    std::vector<Shown_field> shown;
};

// Takes place `index` from the lines into the location records: City, State,
// Country, Zip ("00000" means none) and International ("99999" means none);
// a country other than "US" empties Zip and State. Values are cut to their
// fields. Reading stops at the place's ".wmo=" line; a place without one is
// taken as far as its lines go, so choosing it still shows that place. An
// index with no lines changes nothing.
List_choice Take_list_place(Feed_line_source& lines, int index);
