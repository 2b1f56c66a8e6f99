#pragma once
// One observation of one station as the history keeps it, and what is
// decided about a span of them: which observations are new, how a span is
// grouped into hours or days, where readings are missing, and the export.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "feed/feed_lines.h"
#include "feed/records.h"
#include "history/history_columns.h"

struct History_row {
    std::string station;
    std::int64_t obs_time = 0;  // Unix seconds (UTC)
    // Feed units; NaN where the reading is missing.
    std::array<double, History_column_count> value{};
};

// The row for `r` observed at `obs_time`. False (nothing to keep) when the
// station has no usable id (empty or "----") or the time is unknown.
bool History_row_from(const StationData& r, std::int64_t obs_time, History_row& row);

// The observation time of the block of station `id` in a favourite's feed
// (the "Time:" line after its "StationID:" or "Station:"; the last such block
// wins, as it does for the readings). No_obs_time when there is none.
std::int64_t Block_observation_time(Feed_line_source& lines, std::string_view id);

// Remembers the last observation kept of each station, so that a parse that
// brings the same observation again (most parses between two observations)
// is known without asking the file. Any other time may be new; the file keeps
// each station and time once.
class Kept_observations {
public:
    // False when `obs_time` is the last time kept of `station`.
    bool Is_new(const std::string& station, std::int64_t obs_time) const;
    void Kept(const std::string& station, std::int64_t obs_time);
    void Forget() { last_.clear(); }

private:
    std::map<std::string, std::int64_t> last_;
};

// Rows older than this many days are removed from the file, once a day.
constexpr int History_keep_days = 400;

// The plotted spans.
enum class History_span { Day, Week, Month, Year };
constexpr History_span History_spans[] = {History_span::Day, History_span::Week,
                                          History_span::Month, History_span::Year};

struct Span_plan {
    std::int64_t length;  // seconds shown, ending now
    std::int64_t bucket;  // 0: every reading; else the band's group in seconds
    std::int64_t gap;     // readings further apart than this are not joined
};

// 24 hours of every reading (a gap past 45 minutes without one); 7 and 30
// days as hourly bands; a year as daily bands (an empty group is a gap).
Span_plan Plan_for(History_span span);

// Where a span shown at `now` starts: plan.length before now, or for the
// banded spans, plan.length before now rounded up to the hour, so that the
// bands are whole hours or days counted from the hour (and the file can sum
// them from its hours).
std::int64_t Span_start(const Span_plan& plan, std::int64_t now);

// One point of a plotted line: a reading, or a group's least, greatest and
// mean reading.
struct Band_point {
    std::int64_t t = 0;  // the reading's time, or the group's start
    double min = 0, max = 0, mean = 0;
};

// Runs of points without a gap; a line is drawn along each run.
using Plot_runs = std::vector<std::vector<Band_point>>;

// One group of a span (an hour or a day): its start, how many observations
// it holds, and per column the least, greatest and mean reading and how many
// readings there are (none: the column has a gap there).
struct Group_reading {
    double min = 0, max = 0, mean = 0;
    std::int64_t count = 0;
};
struct History_group {
    std::int64_t t = 0;
    std::int64_t observations = 0;
    std::array<Group_reading, History_column_count> value{};
};
using History_groups = std::vector<History_group>;

// `rows` (sorted by time) in [from, to) grouped by `bucket` seconds counted
// from `from`: the groups holding at least one row, oldest first. The file
// groups the same way (History_store::Groups); this is the measure it is
// held to.
History_groups Group_rows(const std::vector<History_row>& rows, std::int64_t from, std::int64_t to,
                          std::int64_t bucket);

// Column `column` of `groups` (oldest first, plan.bucket apart) as bands: a
// group without a reading of it is a gap, and a run ends where the next
// group is more than one group away.
Plot_runs Plot_groups(const History_groups& groups, std::size_t column, const Span_plan& plan);

// Column `column` of `rows` (sorted by time) over [from, from + plan.length):
// each reading, or each group's band when plan.bucket is set (groups start at
// `from`). Missing readings are left out; a run ends where the next point is
// more than plan.gap (or, for groups, one group) away.
Plot_runs Plot_series(const std::vector<History_row>& rows, std::size_t column,
                      std::int64_t from, const Span_plan& plan);

// The rows as CSV text: a header naming each column with its unit
// ("time_utc,station,temperature_F,..."), then one line a row with the time
// as "YYYY-MM-DDTHH:MM:SSZ" and every reading in the feed's units with "."
// decimals whatever the locale; a missing reading is an empty field. A
// station id holding a comma, quote or line break is quoted.
std::string History_csv(const std::vector<History_row>& rows);
