#pragma once
// Reading "brand.txt": one setting a line, a key ending in "=" and its value.
// The parse changes the brand record in place, line by line, and tells the
// caller what the screen must follow (window title, buy button, brand icon,
// header pages).
#include <string>
#include <string_view>

#include "base/text.h"
#include "brand/brand_record.h"

// The home location that a right-hand pane template is filled with.
struct Brand_location {
    std::string_view city;
    std::string_view state;
    std::string_view international;  // station number abroad
    std::string_view feed_server;    // base address without a trailing "/"
};

struct Brand_parse_outcome {
    // The file carries the version already applied: the parse stopped at its
    // version line and the header pages are not reloaded.
    bool stopped_at_version = false;
    // A brand-icon line was read: the brand-icon view is loaded again.
    bool brandicon_read = false;
    // A title line was read: the window title and the about item follow.
    bool title_read = false;
    // A buy-button line was read; `buy_button_shown` and `buy_button_label`
    // say what the button becomes.
    bool buy_button_read = false;
    bool buy_button_shown = false;
    std::string buy_button_label;
};

// Lines are taken as a 200-byte line buffer takes them: at most 199 bytes,
// the line end included; a longer line continues as the next line. A line is
// read up to its first NUL byte.
constexpr std::size_t Brand_line_capacity = 199;

// Applies `content` (the file's bytes) to `record`. `version_applied` is the
// version already applied during this run and is updated by a version line.
Brand_parse_outcome Parse_brand_text(std::string_view content, Brand_record& record,
                                     Text<200>& version_applied, const Brand_location& location);

// Fills the record's right-hand pane template (when the brand gave one) with
// `location` into include_toprightpane. True when the address changed.
bool Fill_right_pane(Brand_record& record, const Brand_location& location);

// One line of the file (without the version check). Exposed for tests.
void Apply_brand_line(std::string_view line, Brand_record& record,
                      const Brand_location& location, Brand_parse_outcome& outcome);

// "#RRGGBB" read after `key` at the start of `line`: 1 to 8 hexadecimal digits
// of value at most 0xFFFFFF. False (and `colour` untouched) otherwise.
bool Read_brand_colour(std::string_view line, std::string_view key, int& colour);

// The right-hand pane address from its "#" template: piece 1, the state,
// piece 3, the city and piece 5, missing pieces counting as empty and the
// location's values percent-encoded. Empty when neither city and state nor
// an international station is known (the pane then keeps its address).
std::string Right_pane_address(std::string_view template_value, const Brand_location& location);
