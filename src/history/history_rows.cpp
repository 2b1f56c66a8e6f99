/*
 * Turns a station's received readings into history rows, and turns rows into plot runs and CSV
 * text. A plot begins with Plan_for, whose plan tells Span_start where the span begins and
 * Plot_series how to draw it: with a bucket set, rows pass through Group_rows and Plot_groups;
 * with none, the readings are joined directly. A missing reading is NaN in a row and adds nothing
 * to its group's count, so it ends as a gap or an empty field. Grouping and joining make one pass
 * and rely on rows sorted by time.
 */
#include "history/history_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "base/fixed_format.h"
#include "base/missing.h"
#include "base/text_values.h"

namespace {

// The result points into the caller's text and is valid only as long as that text is.
std::string_view Trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Decimals written for a column in the feed's units: enough for every
// reading the feed gives (it sends at most two).
constexpr int Csv_decimals = 2;

// Quotes inside a quoted field are doubled: A"1,B becomes "A""1,B".
std::string Csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Utc_text(std::int64_t t) {
    const std::time_t tt = static_cast<std::time_t>(t);
    std::tm tm{};
    char buffer[32] = "";
    if (gmtime_r(&tt, &tm) == nullptr) return "";
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buffer;
}

}  // namespace

bool History_row_from(const StationData& r, std::int64_t obs_time, History_row& row) {
    const std::string_view id = Trim_blanks(r.id.view());
    // Tested before `row` is touched, so a refused reading leaves the caller's row as it was.
    if (id.empty() || id == "----" || obs_time == No_obs_time) return false;
    row.station = std::string(id);
    row.obs_time = obs_time;
    for (std::size_t c = 0; c < History_column_count; ++c) {
        const float v = r.*History_columns[c].member;
        row.value[c] = Reading_missing(v) ? std::numeric_limits<double>::quiet_NaN() : v;
    }
    return true;
}

std::int64_t Block_observation_time(Feed_line_source& lines, std::string_view id) {
    std::int64_t found = No_obs_time;
    bool in_block = false;
    std::string_view line;
    while (lines.Next(line)) {
        const std::string_view t = Trim_blanks(line);
        for (std::string_view key : {std::string_view("StationID:"), std::string_view("Station:")}) {
            if (t.substr(0, key.size()) == key) {
                // Set anew at each station line, so another station's line ends the block. The
                // keys include the colon, so "Station:" does not match a "StationID:" line.
                in_block = Trim_blanks(t.substr(key.size())) == id;
                break;
            }
        }
        if (!in_block || t.substr(0, 5) != "Time:") continue;
        std::int64_t value = 0;
        // A time that cannot be read leaves the one found earlier in place.
        if (Read_decimal_whole_number(t.substr(5), value)) found = value;
    }
    return found;
}

bool Kept_observations::Is_new(const std::string& station, std::int64_t obs_time) const {
    const auto it = last_.find(station);
    return it == last_.end() || it->second != obs_time;
}

// To be called once the row is stored: a time noted before a failed insert would make Is_new
// refuse the retry.
void Kept_observations::Kept(const std::string& station, std::int64_t obs_time) { last_[station] = obs_time; }

Span_plan Plan_for(History_span span) {
    constexpr std::int64_t hour = 3600, day = 24 * hour;
    switch (span) {
        case History_span::Day: return {day, 0, 45 * 60};
        case History_span::Week: return {7 * day, hour, hour};
        case History_span::Month: return {30 * day, hour, hour};
        case History_span::Year: return {365 * day, day, day};
    }
    return {day, 0, 45 * 60};
}

std::int64_t Span_start(const Span_plan& plan, std::int64_t now) {
    constexpr std::int64_t hour = 3600;
    if (plan.bucket <= 0 || now < 0) return now - plan.length;
    // Rounds up to the hour, so the hour in progress lies inside the span: 7201 gives 10800, while
    // 7200 stays 7200.
    return (now + hour - 1) / hour * hour - plan.length;
}

History_groups Group_rows(const std::vector<History_row>& rows, std::int64_t from, std::int64_t to,
                          std::int64_t bucket) {
    History_groups groups;
    if (bucket <= 0) return groups;
    std::array<double, History_column_count> sum{};
    // Turns the open group's sums into means. It has to run before `sum` is cleared for the next
    // group, and once more after the loop for the last one.
    auto close = [&] {
        if (groups.empty()) return;
        for (std::size_t c = 0; c < History_column_count; ++c) {
            Group_reading& g = groups.back().value[c];
            if (g.count > 0) g.mean = sum[c] / static_cast<double>(g.count);
        }
    };
    // No row can have this number, since rows before `from` are skipped.
    std::int64_t group = -1;
    for (const History_row& row : rows) {
        if (row.obs_time < from || row.obs_time >= to) continue;
        const std::int64_t g = (row.obs_time - from) / bucket;
        if (g != group) {
            close();
            group = g;
            groups.emplace_back();
            // With from 7200 and bucket 3600, a row at 11000 is in group 1, which starts at 10800.
            groups.back().t = from + g * bucket;
            sum.fill(0);
        }
        History_group& out = groups.back();
        ++out.observations;
        for (std::size_t c = 0; c < History_column_count; ++c) {
            const double v = row.value[c];
            if (std::isnan(v)) continue;
            Group_reading& r = out.value[c];
            // The first reading replaces the initial 0, which would otherwise pass for a reading.
            r.min = r.count == 0 ? v : std::min(r.min, v);
            r.max = r.count == 0 ? v : std::max(r.max, v);
            sum[c] += v;
            ++r.count;
        }
    }
    close();
    return groups;
}

Plot_runs Plot_groups(const History_groups& groups, std::size_t column, const Span_plan& plan) {
    Plot_runs runs;
    if (column >= History_column_count) return runs;
    std::int64_t last_t = 0;
    bool have_last = false;
    for (const History_group& g : groups) {
        const Group_reading& r = g.value[column];
        if (r.count == 0) continue;
        // With hourly groups at 0, 3600 and 10800, the last is 7200 away and starts a new run.
        if (!have_last || g.t - last_t > plan.bucket) runs.emplace_back();
        runs.back().push_back({g.t, r.min, r.max, r.mean});
        last_t = g.t;
        have_last = true;
    }
    return runs;
}

Plot_runs Plot_series(const std::vector<History_row>& rows, std::size_t column,
                      std::int64_t from, const Span_plan& plan) {
    if (plan.bucket > 0) return Plot_groups(Group_rows(rows, from, from + plan.length, plan.bucket), column, plan);
    Plot_runs runs;
    if (column >= History_column_count) return runs;
    const std::int64_t to = from + plan.length;
    std::int64_t last_t = 0;
    bool have_last = false;
    for (const History_row& row : rows) {
        const double v = row.value[column];
        // A skipped reading does not move last_t, so a stretch of missing ones counts towards the
        // gap.
        if (row.obs_time < from || row.obs_time >= to || std::isnan(v)) continue;
        if (!have_last || row.obs_time - last_t > plan.gap) runs.emplace_back();
        runs.back().push_back({row.obs_time, v, v, v});
        last_t = row.obs_time;
        have_last = true;
    }
    return runs;
}

std::string History_csv(const std::vector<History_row>& rows) {
    std::string out = "time_utc,station";
    for (const History_column& c : History_columns) {
        out += ',';
        out += c.name;
        out += '_';
        out += c.feed_unit;
    }
    out += "\n";
    for (const History_row& row : rows) {
        out += Utc_text(row.obs_time);
        out += ',';
        out += Csv_field(row.station);
        for (double v : row.value) {
            // Written even when the reading is missing, to keep later fields under their headings.
            out += ',';
            if (!std::isnan(v)) out += Fixed_text(v, Csv_decimals);
        }
        out += "\n";
    }
    return out;
}
