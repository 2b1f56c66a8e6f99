// The live gateway's almanac: normals, records with their years and the
// precipitation to date, worked out from the historical archive's daily
// values, kept in the cache file and shown by the program's feed parser.
#include <gtest/gtest.h>

#include <string>

#include "live/almanac.h"
#include "metar_test_support.h"

namespace {

using nimbrel_live::Climate_rules;
using nimbrel_live::Daily_series;
using nimbrel_live::Precipitation;
using nimbrel_live::Reading;

// Three Junes of a recorded archive (June 9 to 13 of 2021, 2022 and 2023,
// null on every other day; degrees C):
//              9        10       11         12       13
//   2021   27/11    28/14    30/15      32/16    26/12
//   2022   30/15    33/17    35/18      31/12    34/19
//   2023   30/10    29/13    32.5/16.5  30/14    28/13
Daily_series Three_junes() {
    const auto series = nimbrel_live::read_daily_series(Read_fixture("live/archive_three_junes.json"));
    EXPECT_TRUE(series);
    return series.value_or(Daily_series{});
}

// Normals of 2021 and 2022, a day either side of the date.
const Climate_rules Two_years{2021, 2022, 1, 1};

double F(double c) { return c * 9.0 / 5.0 + 32.0; }

const nimbrel_live::Climate_day& Day(const nimbrel_live::Climate& climate, int month, int day) {
    return climate.days[static_cast<std::size_t>(nimbrel_live::calendar_index(month, day))];
}

TEST(Live_almanac, NormalsAreTheMeansOfTheDaysAroundTheDate) {
    const nimbrel_live::Climate climate = nimbrel_live::climate_of(Three_junes(), 2024, Two_years);
    const auto& june11 = Day(climate, 6, 11);
    // Highs of June 10 to 12 in 2021 and 2022: 28 30 32 33 35 31.
    EXPECT_DOUBLE_EQ(*june11.normal_high_f, F((28 + 30 + 32 + 33 + 35 + 31) / 6.0));
    EXPECT_DOUBLE_EQ(*june11.normal_low_f, F((14 + 15 + 16 + 17 + 18 + 12) / 6.0));
    // June 9: the 8th has no value; the 9th and 10th of both years count.
    EXPECT_DOUBLE_EQ(*Day(climate, 6, 9).normal_high_f, F((27 + 28 + 30 + 33) / 4.0));
    EXPECT_FALSE(Day(climate, 6, 20).normal_high_f) << "no day with a value";
    EXPECT_FALSE(Day(climate, 6, 20).complete());
}

TEST(Live_almanac, TooFewValuesGiveNoNormal) {
    const nimbrel_live::Climate climate = nimbrel_live::climate_of(Three_junes(), 2024, {2021, 2022, 1, 5});
    EXPECT_TRUE(Day(climate, 6, 11).normal_high_f) << "six values";
    EXPECT_FALSE(Day(climate, 6, 9).normal_high_f) << "four values";
}

TEST(Live_almanac, RecordsAreTheExtremesOfEveryYearOfTheDateWithTheirYears) {
    const nimbrel_live::Climate climate = nimbrel_live::climate_of(Three_junes(), 2024, Two_years);
    const struct {
        int day;
        double high_c;
        int high_year;
        double low_c;
        int low_year;
    } cases[] = {
        {11, 35, 2022, 15, 2021},
        {12, 32, 2021, 12, 2022},
        {9, 30, 2023, 10, 2023},  // 30 in 2022 and 2023: the latest year holds it
        {13, 34, 2022, 12, 2021},
    };
    for (const auto& c : cases) {
        const auto& d = Day(climate, 6, c.day);
        EXPECT_DOUBLE_EQ(*d.record_high_f, F(c.high_c)) << c.day;
        EXPECT_EQ(d.record_high_year, c.high_year) << c.day;
        EXPECT_DOUBLE_EQ(*d.record_low_f, F(c.low_c)) << c.day;
        EXPECT_EQ(d.record_low_year, c.low_year) << c.day;
        EXPECT_TRUE(d.complete()) << c.day;
    }
}

// A leap day: its normal takes February 28 in the other years; its records
// only leap years.
TEST(Live_almanac, TheLeapDay) {
    // 2019-02-27 to 2020-03-01: every day 10 C / 0 C, but 20 C on 2020-02-29 and
    // 5 C on 2019-02-28.
    std::string times, highs, lows;
    const long first = nimbrel_live::days_from_civil(2019, 2, 27), last = nimbrel_live::days_from_civil(2020, 3, 1);
    for (long day = first; day <= last; ++day) {
        const std::string comma = day > first ? "," : "";
        const double high = day == nimbrel_live::days_from_civil(2020, 2, 29)   ? 20
                            : day == nimbrel_live::days_from_civil(2019, 2, 28) ? 5
                                                                                 : 10;
        times += comma + "\"" + nimbrel_live::date_text(nimbrel_live::civil_from_days(day)) + "\"";
        highs += comma + std::to_string(high);
        lows += comma + "0";
    }
    const auto series = nimbrel_live::read_daily_series("{\"daily\": {\"time\": [" + times +
                                                        "], \"temperature_2m_max\": [" + highs +
                                                        "], \"temperature_2m_min\": [" + lows + "]}}");
    ASSERT_TRUE(series);
    const nimbrel_live::Climate climate = nimbrel_live::climate_of(*series, 2021, {2019, 2020, 0, 1});
    EXPECT_DOUBLE_EQ(*Day(climate, 2, 29).normal_high_f, F((5 + 20) / 2.0));
    EXPECT_DOUBLE_EQ(*Day(climate, 2, 29).record_high_f, F(20));
    EXPECT_EQ(Day(climate, 2, 29).record_high_year, 2020);
    EXPECT_DOUBLE_EQ(*Day(climate, 2, 28).record_high_f, F(10));
    EXPECT_EQ(Day(climate, 2, 28).record_high_year, 2020);
}

Daily_series Rain(int year, int month, int day, const std::vector<Reading>& mm) {
    Daily_series s;
    s.first_day = nimbrel_live::days_from_civil(year, month, day);
    s.precip_mm = mm;
    s.high_c = s.low_c = std::vector<Reading>(mm.size());
    return s;
}

// To date means up to and with yesterday: today's sum is not known before
// the day ends. The recent days win over the archive's.
TEST(Live_almanac, PrecipitationToDate) {
    // The forecast's past days: May 30 to June 13 (today, not over: 99).
    const Daily_series recent =
        Rain(2023, 5, 30, {2.54, 1.0, 25.4, 0, 0, 5.08, 0, 0, 0, 0, 0, 0, 0, 2.54, 99});
    // The archive: January 1 to May 31 (its May 31 is overruled by the recent days).
    std::vector<Reading> older(151, 0.0);
    older[0] = 12.7;
    older[150] = 50.0;
    const Daily_series archive = Rain(2023, 1, 1, older);
    const Precipitation p = nimbrel_live::precipitation_to_date(recent, &archive, {2023, 6, 13});
    ASSERT_TRUE(p.month_in && p.year_in);
    EXPECT_NEAR(*p.month_in, (25.4 + 5.08 + 2.54) / 25.4, 1e-9);
    EXPECT_NEAR(*p.year_in, (12.7 + 2.54 + 1.0 + 25.4 + 5.08 + 2.54) / 25.4, 1e-9);

    // A day of the span without a value: not known.
    std::vector<Reading> gap = older;
    gap[40] = std::nullopt;
    const Daily_series gappy = Rain(2023, 1, 1, gap);
    const Precipitation q = nimbrel_live::precipitation_to_date(recent, &gappy, {2023, 6, 13});
    EXPECT_TRUE(q.month_in);
    EXPECT_FALSE(q.year_in);
    EXPECT_FALSE(nimbrel_live::precipitation_to_date(recent, nullptr, {2023, 6, 13}).year_in);
    // The first of the month: nothing has fallen this month yet.
    EXPECT_EQ(nimbrel_live::precipitation_to_date(recent, &archive, {2023, 6, 1}).month_in, 0.0);
}

TEST(Live_almanac, TheClimateFileReadsBackAsItWasWritten) {
    const nimbrel_live::Climate climate = nimbrel_live::climate_of(Three_junes(), 2024, Two_years);
    const std::string text = nimbrel_live::climate_file_text(climate);
    const auto read = nimbrel_live::read_climate_file(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->made_in, 2024);
    EXPECT_NEAR(*Day(*read, 6, 11).normal_high_f, *Day(climate, 6, 11).normal_high_f, 0.005);
    EXPECT_EQ(Day(*read, 6, 11).record_low_year, 2021);
    EXPECT_FALSE(Day(*read, 1, 1).normal_high_f);
    for (const std::string& broken : {text.substr(0, text.size() / 2), std::string("nimbrel climate 9\n"),
                                      text.substr(0, 40) + "x" + text.substr(41), std::string()})
        EXPECT_FALSE(nimbrel_live::read_climate_file(broken));
}

TEST(Live_almanac, AnswersThatAreNoDailyValues) {
    for (const char* json : {"", "{}", "{\"daily\": {}}", "{\"daily\": {\"time\": []}}",
                             "{\"daily\": {\"time\": [\"2024-06-11\", \"2024-06-13\"]}}",
                             "{\"daily\": {\"time\": [\"2024-06-11\", \"yesterday\"]}}"})
        EXPECT_FALSE(nimbrel_live::read_daily_series(json)) << json;
    const auto nulls = nimbrel_live::read_daily_series(
        "{\"daily\": {\"time\": [\"2024-06-11\"], \"temperature_2m_max\": [null], \"precipitation_sum\": \"x\"}}");
    ASSERT_TRUE(nulls);
    EXPECT_FALSE(nulls->high_c[0]);
    EXPECT_FALSE(nulls->precip_mm[0]);
}

class Live_almanac_shown : public Metar_test {};

// The lines as the program's live panel shows them.
TEST_F(Live_almanac_shown, TheProgramShowsTheAlmanac) {
    const nimbrel_live::Climate climate = nimbrel_live::climate_of(Three_junes(), 2024, Two_years);
    Precipitation p;
    p.month_in = 0.5;
    const auto lines = nimbrel_live::almanac_lines(Day(climate, 6, 11), p);
    std::string conditions = "Icon:sunny\n";
    for (const std::string& line : lines) conditions += line + "\n";
    ASSERT_EQ(Parse_conditions(conditions), 1) << conditions;
    EXPECT_EQ(actions.almanac.average_high, "89 \xb0" "F");  // 31.5 C
    EXPECT_EQ(actions.almanac.average_low, "60 \xb0" "F");   // 15.3 C
    EXPECT_EQ(actions.almanac.record_high, "95 \xb0" "F");   // 35 C
    EXPECT_EQ(actions.almanac.record_high_year, "2022");
    EXPECT_EQ(actions.almanac.record_low, "59 \xb0" "F");
    EXPECT_EQ(actions.almanac.record_low_year, "2021");
    EXPECT_EQ(actions.almanac.month_precip, "0.50");
    EXPECT_EQ(actions.almanac.year_precip, "---") << "not known";
}

TEST_F(Live_almanac_shown, WithoutTheDaysClimateThereAreNoLines) {
    const nimbrel_live::Climate climate = nimbrel_live::climate_of(Three_junes(), 2024, Two_years);
    EXPECT_TRUE(nimbrel_live::almanac_lines(Day(climate, 6, 20), {0.1, 0.2}).empty());
    ASSERT_EQ(Parse_conditions("Icon:sunny\n"), 1);
    EXPECT_EQ(actions.almanac.average_high, "---");
}

}  // namespace
