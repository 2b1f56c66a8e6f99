#include "live/forecast.h"

#include <cmath>

#include "live/feed_text.h"
#include "live/json_read.h"

namespace nimbrel_live {

namespace {

struct CodeIcon {
    int first, last;
    const char* icon;
};

// WMO weather interpretation codes as the forecast API documents them.
// Fog is written as "hazy": the forecast strip has no text for "fog".
constexpr CodeIcon kCodeIcons[] = {
    {0, 0, "sunny"},           {1, 1, "mostlysunny"},   {2, 2, "partlycloudy"},
    {3, 3, "cloudy"},          {45, 48, "hazy"},        {51, 55, "rain"},
    {56, 57, "sleat"},         {61, 65, "rain"},        {66, 67, "sleat"},
    {71, 71, "flurries"},      {73, 75, "snow"},        {77, 77, "flurries"},
    {80, 80, "chancerain"},    {81, 82, "rain"},        {85, 85, "chancesnow"},
    {86, 86, "snow"},          {95, 99, "tstorms"},
};

constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Days since 1970-01-01 of a civil date (H. Hinnant's days_from_civil).
long days_from_civil(long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

bool digits(std::string_view text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

const Json& daily_entry(const Json& daily, const char* key, std::size_t day) {
    static const Json kNull;
    const Json& values = member(daily, key);
    return values.is_array() && day < values.size() ? values[day] : kNull;
}

std::optional<int> code_of(const Json& value) {
    auto number = number_of(value);
    if (!number || *number < 0 || *number > 1000) return std::nullopt;
    return static_cast<int>(*number);
}

ForecastDay read_day(const Json& daily, std::size_t day) {
    ForecastDay d;
    d.date = feed_text(text_of(daily_entry(daily, "time", day)).value_or(""), 10);
    d.weather_code = code_of(daily_entry(daily, "weather_code", day));
    d.high_c = number_of(daily_entry(daily, "temperature_2m_max", day));
    d.low_c = number_of(daily_entry(daily, "temperature_2m_min", day));
    return d;
}

}  // namespace

std::optional<Forecast> read_forecast(std::string_view json) {
    const Json document = parse_json(json);
    const Json& daily = member(document, "daily");
    if (!daily.is_object()) return std::nullopt;
    Forecast f;
    f.timezone = feed_text(text_at(document, "timezone").value_or(""), 40);
    if (auto seconds = number_at(document, "utc_offset_seconds"); seconds && std::abs(*seconds) <= 18 * 3600)
        f.utc_offset_hours = *seconds / 3600.0;
    const Json& times = member(daily, "time");
    const std::size_t count = times.is_array() ? times.size() : 0;
    for (std::size_t day = 0; day < count && day < kForecastDays; ++day)
        f.days.push_back(read_day(daily, day));
    return f;
}

std::string forecast_icon(int weather_code) {
    for (const CodeIcon& row : kCodeIcons) {
        if (weather_code >= row.first && weather_code <= row.last) return row.icon;
    }
    return "unknown";
}

std::optional<std::string> weekday_name(std::string_view date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
    const std::string_view y = date.substr(0, 4), m = date.substr(5, 2), d = date.substr(8, 2);
    if (!digits(y) || !digits(m) || !digits(d)) return std::nullopt;
    const long year = std::stol(std::string(y));
    const unsigned month = static_cast<unsigned>(std::stoul(std::string(m)));
    const unsigned day = static_cast<unsigned>(std::stoul(std::string(d)));
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const long days = days_from_civil(year, month, day);
    const long weekday = ((days % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday
    return kWeekdays[weekday];
}

std::vector<std::string> forecast_lines(const Forecast& forecast) {
    std::vector<std::string> lines{"FORECAST:"};
    for (const ForecastDay& day : forecast.days) {
        lines.push_back("DayFull:" + weekday_name(day.date).value_or("N/A"));
        lines.push_back("High:" + feed_number(converted(day.high_c, fahrenheit_from_celsius), 1));
        lines.push_back("Low:" + feed_number(converted(day.low_c, fahrenheit_from_celsius), 1));
        lines.push_back("Icon:" + (day.weather_code ? forecast_icon(*day.weather_code) : std::string("unknown")));
    }
    return lines;
}

}  // namespace nimbrel_live
