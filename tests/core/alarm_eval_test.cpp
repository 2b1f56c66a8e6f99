// Alarms: which slots fire on which readings, the message, what starts, and
// when alarms are checked and sounds may start.
#include "alerts/alarm_eval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "alerts/alarm_timing.h"
#include "feed/parameters.h"

namespace {

struct Slot {
    int parameter;
    int every;  // scope: 0 live station only
    float min_value, max_value;
    const char* file;
};

Alarm_settings Settings(std::initializer_list<Slot> slots) {
    Alarm_settings s;
    int i = 0;
    for (const Slot& slot : slots) {
        ++i;
        s.Alarm_parameter[i] = slot.parameter;
        s.Alarm_station[i] = slot.every;
        s.Alarm_min_value[i] = slot.min_value;
        s.Alarm_max_value[i] = slot.max_value;
        s.Alarm_soundfile[i] = slot.file;
    }
    return s;
}

// Station rows 1 to n with every reading at `value` but the one set later.
std::vector<StationData> Rows(int n, float value = 50.0f) {
    std::vector<StationData> rows(n + 1);
    for (StationData& r : rows)
        r.wind = r.gust = r.humidity = r.temp = r.baro = r.rain_rate = r.dewpoint = r.wind_chill =
            r.heat_index = value;
    return rows;
}

Alarm_result Evaluate(const Alarm_settings& s, const std::vector<StationData>& rows, int live,
                      Feels_like_kind feels = Feels_like_kind::None) {
    static Alarm_data data;
    const int n = static_cast<int>(rows.size()) - 1;
    Fill_alarm_data(data, rows.data(), n, live, feels);
    return Alarm_evaluate(s, data, n, live);
}

float& Reading(StationData& r, int parameter) {
    switch (parameter) {
        case Param_wind_speed:
            return r.wind;
        case Param_wind_gust:
            return r.gust;
        case Param_humidity:
            return r.humidity;
        case Param_temperature:
            return r.temp;
        case Param_barometer:
            return r.baro;
        case Param_rain_rate:
            return r.rain_rate;
        case Param_dewpoint:
            return r.dewpoint;
        case Param_wind_chill:
            return r.wind_chill;
        default:
            return r.heat_index;
    }
}

TEST(Alarm_evaluate, EachParameterFiresOnlyBeyondItsLimits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float reading;
        bool fires;
    };
    const Case cases[] = {{10.0f, false},   {0.0f, false},     {-0.5f, true}, {10.5f, true},
                          {-999.0f, false}, {-1500.0f, false}, {nan, false},  {inf, false}};
    for (int p = Param_wind_speed; p <= Param_heat_index; ++p) {
        const Feels_like_kind feels =
            p == Param_heat_index ? Feels_like_kind::Heat_index : Feels_like_kind::Wind_chill;
        for (const Case& c : cases) {
            std::vector<StationData> rows = Rows(2, 5.0f);
            Reading(rows[2], p) = c.reading;
            const Alarm_result r = Evaluate(Settings({{p, 0, 0.0f, 10.0f, ""}}), rows, 2, feels);
            EXPECT_EQ(r.Alarm_flag, c.fires ? 1 : 0) << Param_list[p].name << " " << c.reading;
            EXPECT_EQ(r.fired[1], c.fires) << Param_list[p].name << " " << c.reading;
            EXPECT_EQ(r.Alarm_message.str(),
                      c.fires ? std::string("Alarms: ") + Param_list[p].name : "No Alarms");
        }
    }
}

TEST(Alarm_evaluate, HumidityFromZeroToHundredNeverFiresInsideTheRange) {
    for (float h : {0.0f, 1.0f, 50.0f, 99.9f, 100.0f}) {
        std::vector<StationData> rows = Rows(1);
        rows[1].humidity = h;
        EXPECT_EQ(Evaluate(Settings({{Param_humidity, 1, 0.0f, 100.0f, ""}}), rows, 1).Alarm_flag,
                  0)
            << h;
    }
}

TEST(Alarm_evaluate, ScopeListsEachSlotOnceAndStartsItsFileOnce) {
    std::vector<StationData> rows = Rows(5);
    rows[2].temp = rows[3].temp = rows[5].temp = 120.0f;  // three offending stations
    rows[4].wind = 60.0f;
    const Alarm_settings s = Settings({{Param_temperature, 1, 0.0f, 100.0f, "/usr/bin/alarm one"},
                                       {Param_wind_speed, 1, 0.0f, 40.0f, "Bell.WAV"},
                                       {Param_temperature, 1, 0.0f, 100.0f, ""},
                                       {Param_temperature, 0, 0.0f, 100.0f, "live.wav"}});
    const Alarm_result r = Evaluate(s, rows, 1);
    EXPECT_EQ(r.Alarm_message.str(), "Alarms: Temperature, Wind Speed, Temperature");
    EXPECT_TRUE(r.fired[1] && r.fired[2] && r.fired[3]);
    EXPECT_FALSE(r.fired[4]);  // the live station (row 1) is in range
    EXPECT_EQ(r.starts, (std::vector<std::string>{"/usr/bin/alarm one", "Bell.WAV"}));
}

TEST(Alarm_evaluate, FeelsLikeCountsOnlyAtTheLiveStationAndOnlyTheOneComputedNow) {
    std::vector<StationData> rows = Rows(3);
    for (StationData& r : rows) r.wind_chill = r.heat_index = -20.0f;  // stale or other rows
    const Alarm_settings chill = Settings({{Param_wind_chill, 1, 0.0f, 100.0f, ""}});
    const Alarm_settings heat = Settings({{Param_heat_index, 1, 0.0f, 100.0f, ""}});
    EXPECT_EQ(Evaluate(chill, rows, 2, Feels_like_kind::Wind_chill).Alarm_flag, 1);
    EXPECT_EQ(Evaluate(chill, rows, 2, Feels_like_kind::Heat_index).Alarm_flag, 0);
    EXPECT_EQ(Evaluate(heat, rows, 2, Feels_like_kind::Wind_chill).Alarm_flag, 0);
    EXPECT_EQ(Evaluate(heat, rows, 2, Feels_like_kind::Heat_index).Alarm_flag, 1);
    rows[2].wind_chill = 50.0f;  // the live station in range, others not: no alarm
    EXPECT_EQ(Evaluate(chill, rows, 2, Feels_like_kind::Wind_chill).Alarm_flag, 0);
    EXPECT_EQ(Evaluate(chill, rows, 0, Feels_like_kind::Wind_chill).Alarm_flag, 0);
}

TEST(Alarm_evaluate, ParametersOutsideTheWatchedRangeAndNoRowsAreOff) {
    std::vector<StationData> rows = Rows(2, -50.0f);
    for (int p : {-1, 0, 1, 11, 12, 13, 99}) {
        const Alarm_result r = Evaluate(Settings({{p, 1, 0.0f, 1.0f, "x"}}), rows, 1);
        EXPECT_EQ(r.Alarm_flag, 0) << p;
        EXPECT_TRUE(r.starts.empty()) << p;
    }
    const Alarm_result none =
        Evaluate(Settings({{Param_temperature, 1, 0.0f, 1.0f, ""}}), Rows(0), 1);
    EXPECT_EQ(none.Alarm_message.str(), "No Alarms");
}

TEST(Is_wave_file, AnyCaseOfDotWav) {
    EXPECT_TRUE(Is_wave_file("/home/a/Bell.WAV"));
    EXPECT_TRUE(Is_wave_file("chirp.wav"));
    EXPECT_TRUE(Is_wave_file("/x/a.Wav.bak"));
    EXPECT_FALSE(Is_wave_file("/usr/bin/wav"));
    EXPECT_FALSE(Is_wave_file("/usr/bin/play-wa"));
    EXPECT_FALSE(Is_wave_file(""));
}

Clock_minute At(int day, int hour, int minute) { return {2026, 12, day, hour, minute}; }

TEST(Alarm_check_due, FirstRefreshThenMultiplesOfTheIntervalOncePerClockMinute) {
    struct Case {
        const char* what;
        int interval;
        Clock_minute last;
        Clock_minute now;
        bool due;
    };
    const Case cases[] = {
        {"multiple of 15", 15, At(1, 10, 0), At(1, 10, 15), true},
        {"not a multiple", 15, At(1, 10, 0), At(1, 10, 16), false},
        {"same minute again", 15, At(1, 10, 15), At(1, 10, 15), false},
        {"interval 60, next hour", 60, At(1, 10, 0), At(1, 11, 0), true},
        {"interval 60, next day same hour", 60, At(1, 10, 0), At(2, 10, 0), true},
        {"interval 0", 0, At(1, 10, 0), At(1, 10, 5), false},
        {"negative interval", -5, At(1, 10, 0), At(1, 10, 5), false},
    };
    for (const Case& c : cases) {
        Alarm_check_clock clock;
        EXPECT_TRUE(Alarm_check_due(clock, c.interval, c.now)) << c.what << ": first refresh";
        Record_alarm_check(clock, c.last);
        EXPECT_EQ(Alarm_check_due(clock, c.interval, c.now), c.due) << c.what;
    }
}

TEST(Advisory_sound_due, FirstParseAlwaysThenDueMinutes) {
    EXPECT_TRUE(Advisory_sound_due(7, 3, 0));
    EXPECT_TRUE(Advisory_sound_due(0, 3, 0));
    EXPECT_FALSE(Advisory_sound_due(7, 3, 1));
    EXPECT_TRUE(Advisory_sound_due(7, 14, 1));
    EXPECT_FALSE(Advisory_sound_due(0, 0, 1));
}

TEST(Minute_gate, OneStartPerClockMinute) {
    Minute_gate gate;
    EXPECT_TRUE(gate.Pass(At(1, 10, 15)));
    EXPECT_FALSE(gate.Pass(At(1, 10, 15)));  // the old file parsed again at the next tick
    EXPECT_TRUE(gate.Pass(At(1, 10, 16)));
    EXPECT_TRUE(gate.Pass(At(1, 11, 16)));
}

}  // namespace
