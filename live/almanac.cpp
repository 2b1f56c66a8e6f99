#include "live/almanac.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "live/json_read.h"

namespace nimbrel_live {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr const char* kClimateHeader = "nimbrel climate 1";

// The value of `day` (days since 1970) in the series, none outside it.
Reading at_day(const std::vector<Reading>& values, long first_day, long day) {
    const long i = day - first_day;
    if (i < 0 || i >= static_cast<long>(values.size())) return std::nullopt;
    return values[static_cast<std::size_t>(i)];
}

bool has_day(const Daily_series& s, long day) { return day >= s.first_day && day <= s.last_day(); }

long date_in_year(int year, int month, int day) {
    if (month == 2 && day == 29 && !is_leap_year(year)) day = 28;
    return days_from_civil(year, month, day);
}

// The month and day of a calendar index.
std::pair<int, int> calendar_date(int index) {
    const Civil_date d = civil_from_days(days_from_civil(2000, 1, 1) + index);
    return {d.month, d.day};
}

std::string number_text(const Reading& value, int decimals) { return feed_number(value, decimals); }

std::string whole_degrees(double fahrenheit) { return feed_number(std::round(fahrenheit), 0); }

// "NA" (none) or a number; false for anything else.
bool read_value(std::string_view word, Reading& value) {
    value.reset();
    if (word == "NA") return true;
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) return false;
    value = number;
    return true;
}

bool read_int(std::string_view word, int& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::vector<std::string_view> split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(by);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return parts;
}

// Reads the "daily" object's arrays as the text goes by, without building
// the document: the archive's answer for eighty-odd years is large, and its
// document would take many times its size.
class Daily_reader final : public nlohmann::json_sax<Json> {
public:
    std::vector<std::string> times;  // "" where a time is no text
    std::vector<Reading> highs, lows, rain;
    bool has_times = false, has_daily = false;

    bool null() override { return value(Reading(), std::string()); }
    bool boolean(bool) override { return value(Reading(), std::string()); }
    bool number_integer(number_integer_t v) override { return value(static_cast<double>(v), std::string()); }
    bool number_unsigned(number_unsigned_t v) override { return value(static_cast<double>(v), std::string()); }
    bool number_float(number_float_t v, const string_t&) override {
        return value(std::isfinite(v) ? Reading(v) : Reading(), std::string());
    }
    bool string(string_t& v) override { return value(Reading(), v); }
    bool binary(binary_t&) override { return value(Reading(), std::string()); }
    bool start_object(std::size_t) override {
        if (depth_ == 1 && key_ == "daily") {
            has_daily = true;
            in_daily_ = true;
        }
        return open(false);
    }
    bool end_object() override {
        if (depth_ == 2) in_daily_ = false;
        return close();
    }
    bool start_array(std::size_t) override {
        if (in_daily_ && depth_ == 2) {
            array_ = key_;
            if (array_ == "time") {
                has_times = true;
                times.clear();
            } else if (target()) {
                target()->clear();
            }
        }
        return open(true);
    }
    bool end_array() override {
        if (depth_ == 3) array_.clear();
        return close();
    }
    bool key(string_t& k) override {
        key_ = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    std::vector<Reading>* target() {
        if (array_ == "temperature_2m_max") return &highs;
        if (array_ == "temperature_2m_min") return &lows;
        if (array_ == "precipitation_sum") return &rain;
        return nullptr;
    }
    // A value, or a whole object or array, standing as one entry of an array.
    bool value(const Reading& number, const std::string& text) {
        if (depth_ != 3 || array_.empty()) return true;
        if (array_ == "time") times.push_back(text);
        else if (auto* values = target()) values->push_back(number);
        return true;
    }
    bool open(bool) {
        if (depth_ == 3 && !array_.empty()) value(Reading(), std::string());
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool in_daily_ = false;
    std::string key_, array_;
};

std::vector<Reading> sized(std::vector<Reading> values, std::size_t days) {
    values.resize(days);
    return values;
}

}  // namespace

std::optional<Daily_series> read_daily_series(std::string_view json) {
    Daily_reader reader;
    if (!Json::sax_parse(json.begin(), json.end(), &reader) || !reader.has_daily || !reader.has_times ||
        reader.times.empty())
        return std::nullopt;
    Daily_series s;
    for (std::size_t i = 0; i < reader.times.size(); ++i) {
        const auto date = read_date(reader.times[i]);
        if (!date) return std::nullopt;
        const long day = days_of(*date);
        if (i == 0) s.first_day = day;
        else if (day != s.first_day + static_cast<long>(i)) return std::nullopt;
    }
    const std::size_t days = reader.times.size();
    s.high_c = sized(std::move(reader.highs), days);
    s.low_c = sized(std::move(reader.lows), days);
    s.precip_mm = sized(std::move(reader.rain), days);
    return s;
}

int calendar_index(int month, int day) {
    return static_cast<int>(days_from_civil(2000, month, day) - days_from_civil(2000, 1, 1));
}

Climate climate_of(const Daily_series& s, int made_in, const Climate_rules& rules) {
    Climate climate;
    climate.made_in = made_in;
    const int first_year = civil_from_days(s.first_day).year, last_year = civil_from_days(s.last_day()).year;
    for (int index = 0; index < kCalendarDays; ++index) {
        const auto [month, day] = calendar_date(index);
        Climate_day& c = climate.days[static_cast<std::size_t>(index)];
        double high_sum = 0, low_sum = 0;
        int highs = 0, lows = 0;
        for (int year = rules.normals_from; year <= rules.normals_to; ++year) {
            const long centre = date_in_year(year, month, day);
            for (long d = centre - rules.window_days; d <= centre + rules.window_days; ++d) {
                if (auto v = at_day(s.high_c, s.first_day, d)) high_sum += *v, ++highs;
                if (auto v = at_day(s.low_c, s.first_day, d)) low_sum += *v, ++lows;
            }
        }
        if (highs >= rules.fewest_values && highs > 0) c.normal_high_f = fahrenheit_from_celsius(high_sum / highs);
        if (lows >= rules.fewest_values && lows > 0) c.normal_low_f = fahrenheit_from_celsius(low_sum / lows);
        for (int year = first_year; year <= last_year; ++year) {
            if (month == 2 && day == 29 && !is_leap_year(year)) continue;
            const long date = days_from_civil(year, month, day);
            if (auto v = at_day(s.high_c, s.first_day, date); v && (!c.record_high_f || *v >= *c.record_high_f)) {
                c.record_high_f = *v;
                c.record_high_year = year;
            }
            if (auto v = at_day(s.low_c, s.first_day, date); v && (!c.record_low_f || *v <= *c.record_low_f)) {
                c.record_low_f = *v;
                c.record_low_year = year;
            }
        }
        c.record_high_f = converted(c.record_high_f, fahrenheit_from_celsius);
        c.record_low_f = converted(c.record_low_f, fahrenheit_from_celsius);
    }
    return climate;
}

Precipitation precipitation_to_date(const Daily_series& recent, const Daily_series* older, Civil_date today) {
    const long yesterday = days_of(today) - 1;
    const auto sum_from = [&](long first) -> Reading {
        double total = 0;
        for (long d = first; d <= yesterday; ++d) {
            Reading v = has_day(recent, d) ? at_day(recent.precip_mm, recent.first_day, d) : Reading();
            if (!v && older) v = at_day(older->precip_mm, older->first_day, d);
            if (!v) return std::nullopt;
            total += *v;
        }
        return total / kMillimetresPerInch;
    };
    Precipitation p;
    p.month_in = sum_from(days_from_civil(today.year, today.month, 1));
    p.year_in = sum_from(days_from_civil(today.year, 1, 1));
    return p;
}

std::vector<std::string> almanac_lines(const Climate_day& c, const Precipitation& p) {
    if (!c.complete()) return {};
    const auto precipitation = [](const Reading& inches) { return inches ? number_text(inches, 2) : "NA"; };
    return {
        "AverageHigh:" + whole_degrees(*c.normal_high_f),
        "AverageLow:" + whole_degrees(*c.normal_low_f),
        "RecordHigh:" + whole_degrees(*c.record_high_f),
        "RecordHighYear:" + std::to_string(c.record_high_year),
        "RecordLow:" + whole_degrees(*c.record_low_f),
        "RecordLowYear:" + std::to_string(c.record_low_year),
        "MonthToDatePrecip:" + precipitation(p.month_in),
        "YearToDatePrecip:" + precipitation(p.year_in),
    };
}

std::string climate_file_text(const Climate& climate) {
    std::string out = std::string(kClimateHeader) + "\nmade " + std::to_string(climate.made_in) + "\n";
    for (int index = 0; index < kCalendarDays; ++index) {
        const Climate_day& c = climate.days[static_cast<std::size_t>(index)];
        const auto [month, day] = calendar_date(index);
        char date[8];
        std::snprintf(date, sizeof date, "%02d%02d", month % 100, day % 100);
        const auto value = [](const Reading& v) { return v ? number_text(v, 2) : std::string("NA"); };
        out += std::string(date) + " " + value(c.normal_high_f) + " " + value(c.normal_low_f) + " " +
               value(c.record_high_f) + " " + std::to_string(c.record_high_year) + " " + value(c.record_low_f) +
               " " + std::to_string(c.record_low_year) + "\n";
    }
    return out;
}

std::optional<Climate> read_climate_file(std::string_view text) {
    const std::vector<std::string_view> lines = split(text, '\n');
    if (lines.size() < 2 + kCalendarDays || lines[0] != kClimateHeader || lines[1].substr(0, 5) != "made ")
        return std::nullopt;
    Climate climate;
    if (!read_int(lines[1].substr(5), climate.made_in)) return std::nullopt;
    for (int index = 0; index < kCalendarDays; ++index) {
        const std::vector<std::string_view> words = split(lines[2 + static_cast<std::size_t>(index)], ' ');
        const auto [month, day] = calendar_date(index);
        char date[8];
        std::snprintf(date, sizeof date, "%02d%02d", month % 100, day % 100);
        if (words.size() != 7 || words[0] != date) return std::nullopt;
        Climate_day& c = climate.days[static_cast<std::size_t>(index)];
        if (!read_value(words[1], c.normal_high_f) || !read_value(words[2], c.normal_low_f) ||
            !read_value(words[3], c.record_high_f) || !read_value(words[5], c.record_low_f) ||
            !read_int(words[4], c.record_high_year) || !read_int(words[6], c.record_low_year))
            return std::nullopt;
    }
    return climate;
}

}  // namespace nimbrel_live
