#pragma once
// What the program hands the recorded-readings view (a module of its own,
// loaded when the view first opens): the stations to choose from, the
// user's units and date and time style, and the way to the rows. The view
// keeps no state of the program's and reads no global of it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "history/history_rows.h"

struct History_view_station {
    std::string id;     // as kept in the history
    std::string label;  // UTF-8, for the station choice ("Home: KPAQ", ...)
};

struct History_view_unit {
    std::string label;  // UTF-8 ("°F", "hPa", ...)
    int decimals = 0;
};

struct History_view_input {
    std::vector<History_view_station> stations;
    // Per column of History_columns: the user's unit, and the conversion of a
    // reading in the feed's unit to it.
    std::array<History_view_unit, History_column_count> units;
    std::function<double(std::size_t column, double received)> convert;
    int date_format = 0;  // 0 month/day/year, 1 day/month/year
    int time_format = 0;  // 0 12-hour clock, 1 24-hour clock
    std::int64_t now = 0; // Unix seconds; the spans end here
    int span = 0;         // the span shown first: an index of History_spans
    // The rows of a station in [from, to), oldest first.
    std::function<std::vector<History_row>(const std::string& station, std::int64_t from,
                                           std::int64_t to)>
        rows;
    // The rows of a station in [from, to) grouped by `bucket` seconds from
    // `from`, as Group_rows groups them, with the readings of `columns` (the
    // others are left without any); the long spans are plotted from these.
    // When unset, the view groups the rows itself.
    std::function<History_groups(const std::string& station, std::int64_t from, std::int64_t to,
                                 std::int64_t bucket, const std::vector<std::size_t>& columns)>
        groups;
    // The export's file: a chosen path, or "" when the user cancelled.
    std::function<std::string(const std::string& suggested_name)> choose_export_file;
    // Tells the user something (the export's failure).
    std::function<void(const std::string& title, const std::string& text)> message;
};

// The module's one entry point, resolved by this name: makes the view as a
// window of its own (parent `parent`, a QWidget*) and returns it, not shown.
// The input is copied.
typedef void* (*History_view_make_fn)(const History_view_input* input, void* parent);
inline constexpr const char* History_view_make_name = "nimbrel_history_view_make";
inline constexpr const char* History_view_module_file = "libnimbrel_history_view.so";
