#include "live/us_states.h"

#include <cctype>

namespace nimbrel_live {

namespace {

struct State {
    const char* code;
    const char* name;
    const char* region;
};

constexpr State kStates[] = {
    {"AL", "Alabama", "se"},        {"AK", "Alaska", "ak"},           {"AZ", "Arizona", "sw"},
    {"AR", "Arkansas", "sc"},       {"CA", "California", "w"},        {"CO", "Colorado", "sw"},
    {"CT", "Connecticut", "ne"},    {"DE", "Delaware", "ne"},         {"DC", "District of Columbia", "ne"},
    {"FL", "Florida", "se"},        {"GA", "Georgia", "se"},          {"HI", "Hawaii", "hi"},
    {"ID", "Idaho", "nw"},          {"IL", "Illinois", "c"},          {"IN", "Indiana", "gl"},
    {"IA", "Iowa", "c"},            {"KS", "Kansas", "c"},            {"KY", "Kentucky", "gl"},
    {"LA", "Louisiana", "sc"},      {"ME", "Maine", "ne"},            {"MD", "Maryland", "ne"},
    {"MA", "Massachusetts", "ne"},  {"MI", "Michigan", "gl"},         {"MN", "Minnesota", "c"},
    {"MS", "Mississippi", "sc"},    {"MO", "Missouri", "c"},          {"MT", "Montana", "nw"},
    {"NE", "Nebraska", "c"},        {"NV", "Nevada", "w"},            {"NH", "New Hampshire", "ne"},
    {"NJ", "New Jersey", "ne"},     {"NM", "New Mexico", "sw"},       {"NY", "New York", "ne"},
    {"NC", "North Carolina", "se"}, {"ND", "North Dakota", "c"},      {"OH", "Ohio", "gl"},
    {"OK", "Oklahoma", "sc"},       {"OR", "Oregon", "nw"},           {"PA", "Pennsylvania", "ne"},
    {"RI", "Rhode Island", "ne"},   {"SC", "South Carolina", "se"},   {"SD", "South Dakota", "c"},
    {"TN", "Tennessee", "se"},      {"TX", "Texas", "sc"},            {"UT", "Utah", "w"},
    {"VT", "Vermont", "ne"},        {"VA", "Virginia", "ne"},         {"WA", "Washington", "nw"},
    {"WV", "West Virginia", "ne"},  {"WI", "Wisconsin", "c"},         {"WY", "Wyoming", "nw"},
    {"PR", "Puerto Rico", "pr"},    {"VI", "U.S. Virgin Islands", "pr"},
};

const State* by_code(std::string_view code) {
    if (code.size() != 2) return nullptr;
    std::string upper{static_cast<char>(std::toupper(static_cast<unsigned char>(code[0]))),
                      static_cast<char>(std::toupper(static_cast<unsigned char>(code[1])))};
    for (const State& s : kStates)
        if (upper == s.code) return &s;
    return nullptr;
}

}  // namespace

std::string us_state_name(std::string_view code) {
    const State* s = by_code(code);
    return s ? s->name : "";
}

std::string us_state_code(std::string_view name) {
    for (const State& s : kStates)
        if (name == s.name) return s.code;
    return "";
}

std::string us_radar_region(std::string_view code) {
    const State* s = by_code(code);
    return s ? s->region : "";
}

}  // namespace nimbrel_live
