#include "feed/body_keys.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "base/text_values.h"
#include "feed/parameters.h"
#include "feed/condition_icons.h"
#include "feed/converted_reading.h"

namespace {

// The first bytes of the keys below.
constexpr char Body_key_initials[] = "MFIARYDHL";

// "Key:%f" for a temperature: the value converted to the user's unit. A value
// that is missing or not finite does not count.
bool Key_temperature(std::string_view line, std::string_view key, float& shown) {
    if (!Starts_with(line, key)) return false;
    Decimal_read r = Read_decimal(line.substr(key.size()));
    return r.kind == Decimal_read::Finite && Convert_shown(Param_temperature, r.value, shown);
}

// "Key:%i"
bool Key_year(std::string_view line, std::string_view key, int& year) {
    std::int64_t v = 0;
    if (!Starts_with(line, key) || !Read_whole_number(line.substr(key.size()), v)) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    year = static_cast<int>(v);
    return true;
}

bool Current_icon_line(Metar_parse_state& st, std::string_view line) {
    std::string_view word;
    if (st.current_icon_seen || !st.metar_seen || !Key_word(line, "Icon:", word)) return false;
    st.current_icon_seen = true;
    Conditions_record& out = st.conditions;
    out.Cicon = word;
    Current_condition c = Current_condition_for(out.Cicon.view());
    out.Cconds = c.text;
    out.Ciconno = c.number;
    return true;
}

bool Almanac_temperature_line(Metar_parse_state& st, std::string_view line) {
    Climate_record& climate = st.conditions.ClimateData;
    if (Key_temperature(line, "AverageHigh:", climate.average_high)) {
        st.almanac_seen = true;
        return true;
    }
    return Key_temperature(line, "AverageLow:", climate.average_low) ||
           Key_temperature(line, "RecordHigh:", climate.record_high) ||
           Key_temperature(line, "RecordLow:", climate.record_low);
}

// Precipitation to date: converted and formatted with the rain-rate unit, or
// "---" when the value is not a number ("N/A", "NA", empty, ...).
bool Precip_line(std::string_view line, std::string_view key, Text<20>& field) {
    if (!Starts_with(line, key)) return false;
    std::string_view word;
    float shown = 0.0f;
    Decimal_read r;
    if (First_word(line.substr(key.size()), word) && !Starts_with(word, "NA"))
        r = Read_decimal(word);
    if (r.kind == Decimal_read::Finite && Convert_shown(Param_rain_rate, r.value, shown))
        Format_value(field, Param_rain_rate, shown);
    else
        field = "---";
    return true;
}

// The forecast arrays hold five days; lines of a later day change nothing.
bool Day_held(int day) { return day >= 0 && day <= Forecast_days; }

bool Forecast_line(Metar_parse_state& st, std::string_view line) {
    std::string_view word;
    float shown = 0.0f;
    const int day = st.day_count;
    Conditions_record& out = st.conditions;
    if (Key_word(line, "DayFull:", word)) {
        if (Day_held(day + 1)) out.Fday[day + 1] = word;
        if (day <= Forecast_days) ++st.day_count;
    } else if (Key_temperature(line, "High:", shown)) {
        if (Day_held(day)) Format_value(out.Fhi[day], Param_temperature, shown);
    } else if (Key_temperature(line, "Low:", shown)) {
        if (Day_held(day)) Format_value(out.Flo[day], Param_temperature, shown);
    } else if (st.in_forecast && Key_word(line, "Icon:", word)) {
        if (Day_held(day)) {
            out.Ficon[day] = word;
            out.Fconds[day] = Forecast_condition_for(out.Ficon[day].view());
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Body_line(Metar_parse_state& st, std::string_view line) {
    // Every key here stands at the start of the line; most lines are station
    // keys, so look at the first byte before anything else.
    if (line.empty() || !std::memchr(Body_key_initials, line[0], sizeof Body_key_initials - 1))
        return false;
    if (Starts_with(line, "METAR:")) {
        st.metar_seen = true;
        st.in_forecast = false;
        return true;
    }
    if (Starts_with(line, "FORECAST:")) {
        st.in_forecast = true;
        return true;
    }
    Climate_record& climate = st.conditions.ClimateData;
    return Current_icon_line(st, line) || Almanac_temperature_line(st, line) ||
           Key_year(line, "RecordLowYear:", climate.record_low_year) ||
           Key_year(line, "RecordHighYear:", climate.record_high_year) ||
           Precip_line(line, "MonthToDatePrecip:", climate.month_precip) ||
           Precip_line(line, "YearToDatePrecip:", climate.year_precip) ||
           Forecast_line(st, line);
}
