/*
 * Turns a service icon name into display texts and a number through one constant table. Both
 * public lookups use the same exact, case-sensitive scan and differ only in the columns they read
 * and in their fallback for a name without a text. The texts are string literals, so a caller may
 * keep the pointers.
 */
#include "feed/condition_icons.h"

namespace {

struct Icon_row {
    const char* icon;
    const char* current_text;
    int number;
    const char* forecast_text;  // nullptr: the forecast does not know the name
};

// Numbers are not unique: cloudy and fog share 6, thunderstorms and tstorms share 17, so a number
// does not lead back to one name.
constexpr Icon_row Icon_table[] = {
    {"chancetstorms", "Chance T-storms", 1, "Chance T-storms"},
    {"chanceflurries", "Chance Flurries", 2, "Chance Flurries"},
    {"chancerain", "Chance Rain", 3, "Chance Rain"},
    {"chancesleat", "Chance Sleat", 4, "Chance Sleat"},
    {"clear", "Clear", 5, "Clear"},
    {"cloudy", "Cloudy", 6, "Cloudy"},
    {"fog", "Fog", 6, nullptr},
    {"flurries", "Flurries", 7, "Flurries"},
    {"hazy", "Hazy", 8, "Hazy"},
    {"mostlycloudy", "Mostly Cloudy", 9, "Mostly Cloudy"},
    {"mostlysunny", "Mostly Sunny", 10, "Mostly Sunny"},
    {"partlycloudy", "Partly Cloudy", 11, "Partly Cloudy"},
    {"partlysunny", "Partly Sunny", 12, "Partly Sunny"},
    {"rain", "Rain", 13, "Rain"},
    {"sleat", "Sleat", 14, "Sleat"},
    {"snow", "Snow", 15, "Snow"},
    {"sunny", "Sunny", 16, "Sunny"},
    {"thunderstorms", "T-storms", 17, nullptr},
    {"tstorms", "T-storms", 17, "T-storms"},
    {"chancesnow", "Chance Snow", 18, "Chance Snow"},
};

const Icon_row* Find_icon(std::string_view icon) {
    for (const Icon_row& row : Icon_table)
        if (icon == row.icon) return &row;
    return nullptr;
}

}  // namespace

Current_condition Current_condition_for(std::string_view icon) {
    const Icon_row* row = Find_icon(icon);
    if (!row) return {"unknown", 19};
    return {row->current_text, row->number};
}

const char* Forecast_condition_for(std::string_view icon) {
    const Icon_row* row = Find_icon(icon);
    // A row without forecast text counts like no row: "fog" gives "Unknown" here, while
    // Current_condition_for gives "Fog" and 6.
    return row && row->forecast_text ? row->forecast_text : "Unknown";
}
