#pragma once
// The live panel's strip of condition pictures: the current conditions and
// the five forecast days. These functions decide what each of the six groups
// shows; the live panel carries it out.
#include <string>
#include <string_view>

#include "base/text.h"
#include "feed/records.h"

constexpr int Icon_groups = Forecast_days + 1;  // 0 current conditions, 1..5 days

struct Icon_strip_state {
    // The icon name last drawn in each picture (empty at start).
    Text<20> Last_icon_shown[Icon_groups];
    // Set to make the next update (Update_icons) draw every picture again.
    int Refresh_icon_flag = 0;
};
extern Icon_strip_state Icon_strip;

// A condition icon name from the feed becomes a file name only when it has 1
// to 19 letters, digits, "_" and "-".
bool Is_icon_file_name(std::string_view name);

struct Icon_group_plan {
    bool visible = false;   // the name is not empty: picture and readouts shown
    bool redraw = false;    // the picture is loaded again ...
    std::string file;       // ... from this file ("" shows no picture)
};

// Decides one group: `name` is its icon name now, `last` the name drawn last
// (updated here), `refresh_all` the full-refresh flag, `icons_dir` the folder
// of the shipped pictures. A refused name shows no picture and is forgotten,
// so the next good name is drawn.
Icon_group_plan Plan_icon_group(std::string_view name, Text<20>& last, bool refresh_all,
                                const std::string& icons_dir);

struct Forecast_day_texts {
    std::string day, hilo, text;
};

// The readouts of forecast day `day` (1..5): with a forecast, its day name,
// "high<label> | low<label>" and text; without, "---" in all three.
Forecast_day_texts Forecast_texts(int have_forecast, int day, std::string_view temperature_label);
