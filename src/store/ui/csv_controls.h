#pragma once
// Control names of the CSV export panel ("csv").

namespace csv_panel {

constexpr const char* Interval = "interval";    // minutes, 0 = off
constexpr const char* Directory = "directory";  // the folder of data.csv
constexpr const char* Browse = "browse";
constexpr const char* Open_file = "open_file";
constexpr const char* Help = "help";
constexpr const char* Close = "close";

}  // namespace csv_panel
