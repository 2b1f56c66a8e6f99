#include "brand/icon_strip.h"

Icon_strip_state Icon_strip;

bool Is_icon_file_name(std::string_view name) {
    if (name.empty() || name.size() > 19) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

Icon_group_plan Plan_icon_group(std::string_view name, Text<20>& last, bool refresh_all,
                                const std::string& icons_dir) {
    Icon_group_plan plan;
    plan.visible = !name.empty();
    if (name.empty()) return plan;
    if (!Is_icon_file_name(name)) {
        plan.redraw = true;
        last.clear();
        return plan;
    }
    if (!refresh_all && last == name) return plan;
    plan.redraw = true;
    plan.file = icons_dir + "/" + std::string(name) + ".bmp";
    last = name;
    return plan;
}

Forecast_day_texts Forecast_texts(int have_forecast, int day, std::string_view label) {
    if (have_forecast == 0 || day < 1 || day > Forecast_days) return {"---", "---", "---"};
    const std::string l(label);
    return {Conditions.Fday[day].str(), Conditions.Fhi[day].str() + l + " | " + Conditions.Flo[day].str() + l, Conditions.Fconds[day].str()};
}
