// The reading history's decisions: the row kept of an observation, a
// favourite's observation time, which observations are new, the plotted runs
// and bands with their gaps, and the export text.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "feed/feed_lines.h"
#include "history/history_rows.h"

namespace {

constexpr std::int64_t T0 = 1718150400;  // 2024-06-12 00:00:00 UTC

History_row Row(std::int64_t t, double temp) {
    History_row r;
    r.station = "KPAQ";
    r.obs_time = t;
    r.value.fill(std::nan(""));
    r.value[Hist_temperature] = temp;
    return r;
}

// A week of 5-minute readings of a temperature that climbs by 0.1 each
// reading, with the program not running from hour 30 to hour 33 and the
// temperature missing from hour 50 to hour 51.
std::vector<History_row> Week_with_gaps() {
    std::vector<History_row> rows;
    for (int i = 0; i < 7 * 24 * 12; ++i) {
        const std::int64_t t = T0 + i * 300;
        const double hour = i / 12.0;
        if (hour >= 30 && hour < 33) continue;
        rows.push_back(Row(t, hour >= 50 && hour < 51 ? std::nan("") : 50.0 + 0.1 * i));
    }
    return rows;
}

TEST(History, RowTakesTheFeedUnitsAndMissingReadingsAsNothing) {
    StationData s;
    s.id = "KPAQ";
    s.temp_f = 61.5f;
    s.temp = 16.4f;  // the user's unit is not what is kept
    s.dewpoint_f = Missing_value;
    s.baro_in = 29.92f;
    History_row row;
    ASSERT_TRUE(History_row_from(s, T0, row));
    EXPECT_EQ(row.station, "KPAQ");
    EXPECT_EQ(row.obs_time, T0);
    EXPECT_FLOAT_EQ(row.value[Hist_temperature], 61.5f);
    EXPECT_TRUE(std::isnan(row.value[Hist_dew_point]));
    EXPECT_FLOAT_EQ(row.value[Hist_pressure], 29.92f);

    for (const char* id : {"", "----", "  "}) {
        s.id = id;
        EXPECT_FALSE(History_row_from(s, T0, row)) << "id '" << id << "'";
    }
    s.id = "KPAQ";
    EXPECT_FALSE(History_row_from(s, No_obs_time, row)) << "no time, nothing to keep";
}

TEST(History, FavouriteTimeIsThatOfItsStationsBlock) {
    const std::string feed =
        "StationID:KAAA\nTime:1718139180\nTempF:80\n"
        "StationID:KBBB\nTZOFFSET:-7\nTime:1718139409\nTempF:81\n"
        "Station:KCCC\nTime:garbage\n";
    struct Case {
        const char* id;
        std::int64_t time;
    } cases[] = {{"KAAA", 1718139180}, {"KBBB", 1718139409}, {"KCCC", No_obs_time}, {"KZZZ", No_obs_time}};
    for (const Case& c : cases) {
        Feed_text_lines lines(feed);
        EXPECT_EQ(Block_observation_time(lines, c.id), c.time) << c.id;
    }
}

TEST(History, TheSameObservationParsedAgainIsNotNew) {
    Kept_observations kept;
    EXPECT_TRUE(kept.Is_new("KPAQ", T0));
    kept.Kept("KPAQ", T0);
    EXPECT_FALSE(kept.Is_new("KPAQ", T0)) << "the same observation parsed again";
    EXPECT_TRUE(kept.Is_new("KPAQ", T0 + 60));
    EXPECT_TRUE(kept.Is_new("KPAQ", T0 - 60)) << "an older one may not be kept yet";
    EXPECT_TRUE(kept.Is_new("KSEA", T0)) << "each station on its own";
}

TEST(History, DayOfReadingsBreaksWhereReadingsAreMissingOrTheProgramWasOff) {
    const std::vector<History_row> rows = Week_with_gaps();
    // The day from hour 24: off from 30 to 33, so two runs.
    const Span_plan plan = Plan_for(History_span::Day);
    const Plot_runs runs = Plot_series(rows, Hist_temperature, T0 + 24 * 3600, plan);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].front().t, T0 + 24 * 3600);
    EXPECT_EQ(runs[0].back().t, T0 + 30 * 3600 - 300);
    EXPECT_EQ(runs[1].front().t, T0 + 33 * 3600);
    EXPECT_EQ(runs[0].size() + runs[1].size(), 21u * 12);
    // A missing hour of temperature only breaks the temperature's line.
    const Plot_runs later = Plot_series(rows, Hist_temperature, T0 + 48 * 3600, plan);
    EXPECT_EQ(later.size(), 2u);
    EXPECT_TRUE(Plot_series(rows, Hist_pressure, T0, plan).empty()) << "no pressure at all";
}

// The banded spans start on the hour and reach now, so that the file can
// sum their bands from its hours; a day of readings ends at now exactly.
TEST(History, BandedSpansStartOnTheHourAndReachNow) {
    constexpr std::int64_t hour = 3600;
    const std::int64_t odd = T0 + 1234;  // T0 is on the hour
    struct Case {
        History_span span;
        std::int64_t now, want;
    } cases[] = {
        {History_span::Day, odd, odd - 24 * hour},
        {History_span::Week, odd, T0 + hour - 7 * 24 * hour},
        {History_span::Week, T0, T0 - 7 * 24 * hour},
        {History_span::Year, odd, T0 + hour - 365 * 24 * hour},
    };
    for (const Case& c : cases) {
        const Span_plan plan = Plan_for(c.span);
        EXPECT_EQ(Span_start(plan, c.now), c.want) << static_cast<int>(c.span) << " at " << c.now;
    }
}

TEST(History, WeekIsHourlyBandsWithGapsForEmptyHours) {
    const std::vector<History_row> rows = Week_with_gaps();
    const Plot_runs runs = Plot_series(rows, Hist_temperature, T0, Plan_for(History_span::Week));
    // Hours 30-32 (off) and 50 (missing) leave three runs.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].size(), 30u);
    EXPECT_EQ(runs[1].size(), 50u - 33u);
    EXPECT_EQ(runs[2].size(), 7u * 24 - 51);
    // Hour 1: readings 12 to 23.
    const Band_point& hour1 = runs[0][1];
    EXPECT_EQ(hour1.t, T0 + 3600);
    EXPECT_DOUBLE_EQ(hour1.min, 50.0 + 1.2);
    EXPECT_DOUBLE_EQ(hour1.max, 50.0 + 2.3);
    EXPECT_NEAR(hour1.mean, 50.0 + 1.75, 1e-9);
    // The year span groups by day: a week is seven days, one run.
    const Plot_runs year = Plot_series(rows, Hist_temperature, T0 - 358 * 86400, Plan_for(History_span::Year));
    ASSERT_EQ(year.size(), 1u);
    EXPECT_EQ(year[0].size(), 7u);
    EXPECT_DOUBLE_EQ(year[0][0].min, 50.0);
}

TEST(History, ExportNamesTheColumnsAndWritesPointDecimalsInEveryLocale) {
    std::vector<History_row> rows = {Row(T0, 61.25), Row(T0 + 300, std::nan(""))};
    rows[0].value[Hist_pressure] = 29.92;
    rows[1].station = "odd,\"name\"";
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        if (!std::setlocale(LC_ALL, locale)) continue;
        const std::string csv = History_csv(rows);
        std::setlocale(LC_ALL, "C");
        EXPECT_EQ(csv,
                  "time_utc,station,temperature_F,dew_point_F,humidity_pct,wind_direction_eighths,"
                  "wind_speed_mph,wind_gust_mph,pressure_inHg,rain_rate_in_per_h\n"
                  "2024-06-12T00:00:00Z,KPAQ,61.25,,,,,,29.92,\n"
                  "2024-06-12T00:05:00Z,\"odd,\"\"name\"\"\",,,,,,,,\n")
            << locale;
    }
}

}  // namespace
