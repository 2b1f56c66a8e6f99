#pragma once
// What an answer of the service turned out to be, as the home feed parser
// read it. The parser only reads; what the program does next is the shell's
// to decide (app/home_feed_steps.h).
//
// Texts are the feed's bytes (Windows-1252), NUL-terminated.
#include <string>
#include <vector>

#include "base/text.h"

// The eight almanac readouts of the live panel, formatted; each "---" when
// the feed brought no almanac.
struct Almanac_readouts {
    Text<40> average_high;
    Text<40> average_low;
    Text<40> record_high;
    Text<40> record_low;
    Text<20> record_low_year;
    Text<20> record_high_year;
    Text<20> month_precip;
    Text<20> year_precip;
};

enum class Feed_answer_kind {
    Unread,           // there was no file to read
    Conditions,       // a "METAR:" line came: the conditions were read
    No_conditions,    // the feed ended without a "METAR:" line
    Place_list,       // a list of places answering a search
    Error_page,       // an error page of the service
    Location_lookup,  // the header named the place being looked up
};

// A field of the location settings or the radar view that a header line
// filled: the text (or, for a coordinate, the number) to show there.
enum class Header_field { City, State, Lon, Lat, Radar_site, Radar_region };
struct Header_value {
    Header_field field;
    std::string text;
    float number = 0;
};

struct Feed_answer {
    Feed_answer_kind kind = Feed_answer_kind::Unread;
    // The header's shown fields in the order their lines came.
    std::vector<Header_value> header;
    // A feed read to its end (with or without conditions): the almanac
    // readouts and how many forecast days brought their condition pictures
    // (0 to 5).
    Almanac_readouts almanac;
    int forecast_days = 0;
    // An error page: the pop-up that tells the user.
    const char* error_title = "";
    const char* error_text = "";

    // As the program counts a parse: 1 conditions read, -1 an error page, 0
    // anything else.
    int Result() const {
        if (kind == Feed_answer_kind::Conditions) return 1;
        return kind == Feed_answer_kind::Error_page ? -1 : 0;
    }
};
