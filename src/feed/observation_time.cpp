#include "feed/observation_time.h"

#include <cstdint>

#include "base/text_values.h"
#include "calc/units.h"

namespace {

// strftime into a text of 20 (at most 19 bytes shown, cut to fit).
void Format_time(Text<20>& out, const char* format, const std::tm& tm) {
    char buffer[64];
    std::size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
    out = std::string_view(buffer, n);
}

}  // namespace

void Observation_time(StationData& row, std::string_view text, std::time_t now) {
    row.date_text.clear();
    row.time_text.clear();
    std::int64_t t = 0;
    std::tm local{};
    bool known = Read_decimal_whole_number(text, t);
    if (known) {
        row.obs_time = t;
        // In double: exact for every real time, and no overflow for any input.
        row.age_hours = static_cast<float>((static_cast<double>(now) - static_cast<double>(t)) / 3600.0);
        const std::time_t tt = static_cast<std::time_t>(t);
        known = localtime_r(&tt, &local) != nullptr;
    } else {
        row.obs_time = No_obs_time;
        row.age_hours = Missing_value;
    }
    if (known) {
        Format_time(row.date_text, Units.Date_format ? "%d/%m/%y" : "%m/%d/%y", local);
        Format_time(row.time_text, Units.Time_format ? "%X" : "%I:%M:%S %p", local);
    }
}
