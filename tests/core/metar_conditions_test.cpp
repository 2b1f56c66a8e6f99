// The conditions section: current condition icon, almanac, forecast, and the
// steps that end a parse. Every condition, almanac and forecast field of whole
// feeds is checked by the golden files (metar_golden_test.cpp).
#include <gmock/gmock.h>

#include "metar_test_support.h"

using ::testing::ElementsAre;

namespace {

// Runs short feeds through the parser and compares what it leaves in the global Conditions record,
// in the flags and in the recorded actions. Units, flags and old values are set first, because the
// parse reads or replaces them. The order of lines in a feed matters: "METAR:" opens the
// conditions, "FORECAST:" the forecast, and "DayFull:" the next day. The almanac is looked at
// twice, as numbers in ClimateData and as the texts handed to actions.almanac. The last tests
// follow Fav_callback_flag, which the parse settles after its refresh steps.
TEST_F(Metar_test, EndStepsRunInOrder) {
    Flags.Find_location_flag = 0;
    ASSERT_EQ(Parse(Read_fixture("feeds/home_feed.txt")), 1);
    // Only the last five calls count, so those the header makes earlier may change freely.
    // Counting back needs at least five calls; the ASSERT above stops the test first when the
    // parse did not return 1.
    std::vector<std::string> tail(actions.calls.end() - 5, actions.calls.end());
    EXPECT_THAT(tail, ElementsAre("Show_almanac", "Update_icons(5)", "Update_meso_table",
                                  "Update_station_list", "Update_live_display"));
}

TEST_F(Metar_test, FirstIconAfterMetarIsTheCurrentCondition) {
    // Every icon that is not empty has another name, so a wrong result tells its cause: "snow" or
    // "rain" was counted too early, "clear" means that "fog" was passed over.
    const std::string feed =
        "City:Phoenix\nIcon:snow\nRADREGION:sw\nIcon:rain\nMETAR:\nIcon:\n"
        "FORECAST:\nDayFull:Monday\nIcon:fog\nIcon:clear\n";
    ASSERT_EQ(Parse(feed), 1);
    // Before "METAR:" (in the header and after it) no icon counts; an empty one
    // is no icon; the first after "METAR:" wins even inside the forecast...
    EXPECT_EQ(Conditions.Cicon, "fog");
    EXPECT_EQ(Conditions.Cconds, "Fog");
    // Cloudy has number 6 too, so the number alone would not prove that fog was taken.
    EXPECT_EQ(Conditions.Ciconno, 6);
    // ...and only the next one is the forecast day's.
    EXPECT_EQ(Conditions.Ficon[1], "clear");
    EXPECT_EQ(Conditions.Fconds[1], "Clear");
}

// One icon name with its expected results. The current and the forecast text are separate because
// they can differ: fog is "Fog" now but "Unknown" in a forecast.
struct Icon_case {
    const char* icon;
    const char* current;
    int number;
    const char* forecast;
};

class Condition_icons : public Metar_test, public ::testing::WithParamInterface<Icon_case> {};

TEST_P(Condition_icons, NameConditionAndNumber) {
    const Icon_case& c = GetParam();
    // The name is written twice because the first "Icon:" after "METAR:" goes to the current
    // condition. Without it the forecast's icon would be used up there and day 1 would get none.
    Parse_conditions(std::string("Icon:") + c.icon + "\nFORECAST:\nDayFull:Mon\nIcon:" + c.icon + "\n");
    EXPECT_EQ(Conditions.Cconds, c.current);
    EXPECT_EQ(Conditions.Ciconno, c.number);
    EXPECT_EQ(Conditions.Fconds[1], c.forecast);
}

// Names match by exact case, so "Clear" is unknown although "clear" is a condition. An unknown
// name gives number 19, with "unknown" in small letters for now and "Unknown" for the forecast.
// "thunderstorms" and "tstorms" share number 17, but only the second has a forecast text.
INSTANTIATE_TEST_SUITE_P(
    Metar, Condition_icons,
    ::testing::Values(Icon_case{"chancetstorms", "Chance T-storms", 1, "Chance T-storms"},
                      Icon_case{"chancesleat", "Chance Sleat", 4, "Chance Sleat"},
                      Icon_case{"cloudy", "Cloudy", 6, "Cloudy"},
                      Icon_case{"fog", "Fog", 6, "Unknown"},
                      Icon_case{"hazy", "Hazy", 8, "Hazy"},
                      Icon_case{"sunny", "Sunny", 16, "Sunny"},
                      Icon_case{"thunderstorms", "T-storms", 17, "Unknown"},
                      Icon_case{"tstorms", "T-storms", 17, "T-storms"},
                      Icon_case{"chancesnow", "Chance Snow", 18, "Chance Snow"},
                      Icon_case{"Clear", "unknown", 19, "Unknown"},
                      Icon_case{"nt_clear", "unknown", 19, "Unknown"}));

TEST_F(Metar_test, EachParseEmptiesTheIcons) {
    Conditions.Cicon = "rain";
    // Day 0 is filled as well, to show that the emptying covers days 1 to 5 only.
    for (int d = 0; d <= 5; ++d) Conditions.Ficon[d] = "snow";
    Conditions.Fday[3] = "Wednesday";
    Parse_conditions("Icon:clear\nFORECAST:\nDayFull:Mon\nIcon:sunny\n");
    EXPECT_EQ(Conditions.Cicon, "clear");
    EXPECT_EQ(Conditions.Ficon[1], "sunny");
    // The feed has one day, so days 2 to 5 must come out empty; the two ends of that range are
    // compared.
    EXPECT_EQ(Conditions.Ficon[2], "");
    EXPECT_EQ(Conditions.Ficon[5], "");
    // Day 0 is no forecast day, and a day the shorter forecast does not reach
    // keeps its name.
    EXPECT_EQ(Conditions.Ficon[0], "snow");
    EXPECT_EQ(Conditions.Fday[3], "Wednesday");
}

TEST_F(Metar_test, ForecastHoldsFiveDays) {
    std::string feed = "FORECAST:\nHigh:50\nLow:30\n";
    // Each day's values carry its number, as day 4 has high 40 and low -4. If day 6 or 7 were
    // written over day 5, its high would read "60" or "99" instead of "50".
    for (int d = 1; d <= 6; ++d) {
        std::string n = std::to_string(d);
        feed += "DayFull:Day" + n + "\nHigh:" + n + "0\nLow:-" + n + "\nIcon:rain\n";
    }
    Parse_conditions(feed + "DayFull:Day7\nHigh:99\n");
    // Before the first day: day 0, which nothing shows.
    EXPECT_EQ(Conditions.Fhi[0], "50");
    EXPECT_EQ(Conditions.Flo[0], "30");
    EXPECT_EQ(Conditions.Fday[5], "Day5");
    EXPECT_EQ(Conditions.Fhi[5], "50");
    EXPECT_EQ(Conditions.Flo[5], "-5");
    EXPECT_EQ(Conditions.Ficon[5], "rain");
    EXPECT_TRUE(actions.Called("Update_icons(5)"));
}

TEST_F(Metar_test, ForecastTemperaturesInTheUsersUnit) {
    // Choice 1 is Celsius: 212 gives (212 - 32) * 5 / 9 = 100 and 32 gives 0. -40 is the same in
    // both scales and shows that the sign survives.
    Units.Conversions[Unit_temperature] = 1;
    Parse_conditions("FORECAST:\nDayFull:Mon\nHigh:212\nLow:32\nDayFull:Tue\nHigh:-40\nLow:abc\n");
    EXPECT_EQ(Conditions.Fhi[1], "100");
    EXPECT_EQ(Conditions.Flo[1], "0");
    EXPECT_EQ(Conditions.Fhi[2], "-40");
    // "Low:" without a number is no forecast key.
    EXPECT_EQ(Conditions.Flo[2], "");
}

struct Precip_case {
    const char* value;
    int rain_unit;
    const char* shown;
};

class Precip_to_date : public Metar_test, public ::testing::WithParamInterface<Precip_case> {};

TEST_P(Precip_to_date, ConvertedOrDashes) {
    const Precip_case& c = GetParam();
    Units.Conversions[Unit_rain_rate] = c.rain_unit;
    // An old amount is put in first, so that dashes prove the line was read and the amount
    // replaced, even for an empty value.
    Conditions.ClimateData.month_precip = "9.99";
    Conditions.ClimateData.year_precip = "9.99";
    Parse_conditions(std::string("MonthToDatePrecip:") + c.value + "\nYearToDatePrecip:" + c.value +
                     "\n");
    EXPECT_EQ(Conditions.ClimateData.month_precip, c.shown);
    EXPECT_EQ(Conditions.ClimateData.year_precip, c.shown);
}

// Unit 0 shows inches with two decimals, so "0" becomes "0.00". Unit 1 shows whole millimetres:
// 0.52 * 25.4 = 13.2, shown as "13". Text without a number and a number too large to hold both
// give dashes.
INSTANTIATE_TEST_SUITE_P(Metar, Precip_to_date,
                         ::testing::Values(Precip_case{"0.52", 0, "0.52"},
                                           Precip_case{" 0.52 in", 0, "0.52"},
                                           Precip_case{"0.52", 1, "13"},
                                           Precip_case{"0", 0, "0.00"},
                                           Precip_case{"N/A", 0, "---"},
                                           Precip_case{"NA", 0, "---"},
                                           Precip_case{"NAN", 0, "---"},
                                           Precip_case{"", 0, "---"},
                                           Precip_case{"T", 0, "---"},
                                           Precip_case{"1e999", 0, "---"}));

TEST_F(Metar_test, AlmanacReadouts) {
    Parse_conditions(
        "AverageHigh:71.4\nAverageLow:46\nRecordHigh:88\nRecordLow:-3\nRecordHighYear:1950\n"
        "RecordLowYear:1913\nMonthToDatePrecip:N/A\nYearToDatePrecip:1.35\n");
    const Almanac_readouts& a = actions.almanac;
    // The literal is split after \xb0 because F is a hex digit and would be read as part of the
    // escape. The feed's 71.4 is shown in whole degrees.
    EXPECT_EQ(a.average_high, "71 \xb0" "F");
    EXPECT_EQ(a.average_low, "46 \xb0" "F");
    EXPECT_EQ(a.record_high, "88 \xb0" "F");
    EXPECT_EQ(a.record_low, "-3 \xb0" "F");
    EXPECT_EQ(a.record_high_year, "1950");
    EXPECT_EQ(a.record_low_year, "1913");
    EXPECT_EQ(a.month_precip, "---");
    EXPECT_EQ(a.year_precip, "1.35");
}

TEST_F(Metar_test, AlmanacInCelsius) {
    Units.Conversions[Unit_temperature] = 1;
    // 32 becomes exactly 0, which must still count as a known average high: the readout is "0"
    // with its unit, not dashes.
    Parse_conditions("AverageHigh:32\nRecordHigh:212\n");
    EXPECT_FLOAT_EQ(Conditions.ClimateData.average_high, 0.0f);
    EXPECT_EQ(actions.almanac.average_high, "0 \xb0" "C");
    EXPECT_EQ(actions.almanac.record_high, "100 \xb0" "C");
}

TEST_F(Metar_test, WithoutAverageHighEveryReadoutShowsDashes) {
    Conditions.ClimateData.average_high = 70.0f;
    // A value that is no number is no almanac line.
    Parse_conditions("AverageHigh:N/A\nRecordHigh:88\nRecordHighYear:1950\n");
    // The old 70 is still stored, yet the readouts show dashes. They depend on whether this feed
    // gave an average high, not on the number in the record.
    EXPECT_FLOAT_EQ(Conditions.ClimateData.average_high, 70.0f);
    // The record high is stored all the same; only its readout is held back.
    EXPECT_FLOAT_EQ(Conditions.ClimateData.record_high, 88.0f);
    const Almanac_readouts& a = actions.almanac;
    for (const auto* t : {&a.average_high, &a.average_low, &a.record_high, &a.record_low})
        EXPECT_EQ(*t, "---");
    for (const auto* t : {&a.record_high_year, &a.record_low_year, &a.month_precip, &a.year_precip})
        EXPECT_EQ(*t, "---");
}

TEST_F(Metar_test, RecordYearsReadAsWholeNumbers) {
    // The value is read with its 0x prefix: 7 * 256 + 11 * 16 + 2 = 1970.
    Parse_conditions("RecordHighYear:0x7b2\nRecordLowYear:99999999999\n");
    EXPECT_EQ(Conditions.ClimateData.record_high_year, 1970);
    // Too large for a year: not read.
    EXPECT_EQ(Conditions.ClimateData.record_low_year, 0);
}

TEST_F(Metar_test, FavouriteStationBecomesTheLiveStation) {
    // The flag's value is the number of the favourite, so 2 looks up fav_stations[2]. Zero means
    // that no choice is pending.
    Flags.Fav_callback_flag = 2;
    actions.fav_stations[2] = "KAZPHOEN12";
    ASSERT_EQ(Parse(Read_fixture("feeds/home_feed.txt")), 1);
    EXPECT_EQ(Flags.Fav_callback_flag, 0);
    // Choosing the station comes last, after the station list has been refreshed, since it selects
    // an item of that list.
    std::vector<std::string> tail(actions.calls.end() - 3, actions.calls.end());
    EXPECT_THAT(tail, ElementsAre("Fav_station(2)", "Select_station_list_item(1)", "Get_station_id"));
}

TEST_F(Metar_test, FavouriteStationIsMatchedByItsWholeId) {
    Flags.Fav_callback_flag = 1;
    actions.fav_stations[1] = "KAZ10";
    // Neither an empty id nor a part of the favourite's id is its station.
    Parse_conditions("StationID:\nTempF:70\nStationID:KAZ1\nTempF:71\nStationID:KAZ10\nTempF:72\n");
    EXPECT_EQ(Flags.Fav_callback_flag, 0);
    // The list counts from 0, so item 2 is row 3. The block with the empty id has no "City:" and
    // therefore keeps row 1; item 0 or 1 would mean that the empty id or "KAZ1" had matched.
    EXPECT_TRUE(actions.Called("Select_station_list_item(2)"));
}

TEST_F(Metar_test, FavouriteStationNotInTheFeedStaysPending) {
    Flags.Fav_callback_flag = 1;
    actions.fav_stations[1] = "KDVT";
    Parse_conditions("StationID:KAZ1\nTempF:70\n");
    // The flag keeps its number, so a later feed that has the station can still complete the
    // choice.
    EXPECT_EQ(Flags.Fav_callback_flag, 1);
    EXPECT_FALSE(actions.Called("Get_station_id"));
}

TEST_F(Metar_test, FavouriteWithoutStationEndsTheChoice) {
    Flags.Fav_callback_flag = 3;  // an airport abroad: its address names no station
    Parse_conditions("StationID:KAZ1\nTempF:70\n");
    // With no station to wait for, no later feed could match, so the flag is cleared instead of
    // staying pending.
    EXPECT_EQ(Flags.Fav_callback_flag, 0);
    EXPECT_FALSE(actions.Called("Get_station_id"));
}

}  // namespace
