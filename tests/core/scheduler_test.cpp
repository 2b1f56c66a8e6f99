#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scheduler.h"

namespace {

std::string Name(const Tick_step& s) {
    switch (s.action) {
        case Tick_action::Request_brand: return "brand";
        case Tick_action::Refresh_all: return "refresh_all";
        case Tick_action::Update_all: return "update_all";
        case Tick_action::Update_5minute_tasks: return "five_minute";
        case Tick_action::Reload_banner_and_logo: return "banner_logo";
        case Tick_action::Calc_sun_moon: return "sun_moon";
        case Tick_action::Update_metar: return "metar";
        case Tick_action::Update_warning: return "warning";
        case Tick_action::Update_fav: return "fav" + std::to_string(s.slot);
        case Tick_action::Version_check: return "version";
        case Tick_action::Update_tray: return "tray";
    }
    return "?";
}

std::vector<std::string> Names(const std::vector<Tick_step>& steps) {
    std::vector<std::string> out;
    for (const Tick_step& s : steps) out.push_back(Name(s));
    return out;
}

bool Has(const std::vector<Tick_step>& steps, const std::string& name) {
    for (const Tick_step& s : steps)
        if (Name(s) == name) return true;
    return false;
}

// Every feed idle and its last download successful; the brand already in.
Tick_inputs Settled(int day, int minute, int update_timer) {
    Tick_inputs in;
    in.day = day;
    in.minute = minute;
    in.update_timer = update_timer;
    in.no_fav = 3;  // the home item and two favourites
    in.flags.Warning_bytes = 500;
    for (int i = 1; i <= Max_favourites; ++i) in.flags.Fav_bytes[i] = 300;
    in.flags.Sponsor_update_flag = 1;
    return in;
}

// A state after some earlier tick of the same day.
Scheduler_state Running(int day, int minute) {
    Scheduler_state s;
    s.First_update_done = 1;
    s.Last_day = day;
    s.Last_minute = minute;
    return s;
}

// Ticks every three seconds from `first_minute` for `minutes` minutes, with
// every download finishing between ticks; gives the minutes (of the hour) of
// the ticks that ran a scheduled refresh.
std::vector<int> Refresh_minutes(int update_timer, int first_minute, int minutes) {
    Scheduler_state state;
    std::vector<int> at;
    for (int t = 0; t < minutes * 20; ++t) {
        const int minute = (first_minute + t / 20) % 60;
        const Tick_decision d = Decide_tick(Settled(1, minute, update_timer), state);
        if (Has(d.steps, "update_all")) at.push_back(minute);
        state = d.state;
    }
    return at;
}

}  // namespace

TEST(SchedulerTick, ScheduledRefreshFollowsTheIntervalOncePerMinute) {
    struct Case {
        int update_timer, first_minute, minutes;
        std::vector<int> refreshed;
    };
    const Case cases[] = {
        // The first tick always refreshes, then the interval's minutes.
        {15, 58, 62, {58, 0, 15, 30, 45}},
        // Seven: multiples of 7 within the hour; the count restarts at 0.
        {7, 3, 60, {3, 7, 14, 21, 28, 35, 42, 49, 56, 0}},
        // Real time: every new minute.
        {0, 10, 4, {10, 11, 12, 13}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Refresh_minutes(c.update_timer, c.first_minute, c.minutes), c.refreshed)
            << "interval " << c.update_timer;
}

TEST(SchedulerTick, FirstConnectedTickAtMinuteTenRunsEverythingInOrder) {
    Tick_inputs in = Settled(5, 10, 15);
    in.flags.Sponsor_update_flag = 0;
    in.flags.Metar_err = 1;      // would be retried, but Update_all has just started it
    in.flags.Warning_bytes = 0;  // likewise
    const Tick_decision d = Decide_tick(in, Scheduler_state{});
    EXPECT_EQ(Names(d.steps),
              (std::vector<std::string>{"brand", "update_all", "five_minute", "banner_logo",
                                        "sun_moon", "version", "tray"}));
    EXPECT_EQ(d.state.First_update_done, 1);
    EXPECT_EQ(d.state.Last_minute, 10);
    EXPECT_EQ(d.state.Last_day, 5);
}

TEST(SchedulerTick, MinuteMultiplesPickTheRedrawsAfterUpdateAll) {
    struct Case {
        int minute;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {15, {"update_all", "five_minute", "tray"}},
        {20, {"update_all", "five_minute", "banner_logo", "sun_moon", "tray"}},
        {21, {"update_all", "tray"}},
    };
    for (const Case& c : cases) {
        const Tick_decision d = Decide_tick(Settled(1, c.minute, 0), Running(1, c.minute - 1));
        EXPECT_EQ(Names(d.steps), c.steps) << "minute " << c.minute;
    }
}

TEST(SchedulerTick, FeedsAreRetriedOrRunBackToBackUnlessBusy) {
    struct Case {
        const char* what;
        int update_timer;
        void (*set)(Feed_flags&);
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"all settled", 15, [](Feed_flags&) {}, {"tray"}},
        {"home parse failed", 15, [](Feed_flags& f) { f.Metar_err = 1; }, {"metar", "tray"}},
        {"home busy", 15, [](Feed_flags& f) { f.Metar_err = 1; f.Update_metar_flag = 1; }, {"tray"}},
        {"no advisory bytes", 15, [](Feed_flags& f) { f.Warning_bytes = 0; }, {"warning", "tray"}},
        {"advisory busy", 15,
         [](Feed_flags& f) { f.Warning_bytes = 0; f.Update_warning_flag = 1; }, {"tray"}},
        {"new location", 15, [](Feed_flags& f) { f.New_location_flag = 1; },
         {"metar", "warning", "tray"}},
        {"search", 15, [](Feed_flags& f) { f.Search_location_flag = 1; },
         {"metar", "warning", "tray"}},
        {"favourite 2 empty", 15, [](Feed_flags& f) { f.Fav_bytes[2] = 0; }, {"fav2", "tray"}},
        {"favourite 3 empty but not in the list", 15, [](Feed_flags& f) { f.Fav_bytes[3] = 0; },
         {"tray"}},
        {"real time", 0, [](Feed_flags&) {}, {"metar", "fav1", "fav2", "tray"}},
        {"real time, favourite 1 busy", 0, [](Feed_flags& f) { f.Update_fav_flag[1] = 1; },
         {"metar", "fav2", "tray"}},
    };
    for (const Case& c : cases) {
        Tick_inputs in = Settled(1, 16, c.update_timer);
        c.set(in.flags);
        // Minute 16 was already handled: no scheduled refresh this tick.
        const Tick_decision d = Decide_tick(in, Running(1, 16));
        EXPECT_EQ(Names(d.steps), c.steps) << c.what;
    }
}

TEST(SchedulerTick, OnlyFavouritesOneToEightAreLookedAt) {
    Tick_inputs in = Settled(1, 16, 0);
    in.no_fav = 40;
    const Tick_decision d = Decide_tick(in, Running(1, 16));
    EXPECT_EQ(Names(d.steps), (std::vector<std::string>{"metar", "fav1", "fav2", "fav3", "fav4",
                                                        "fav5", "fav6", "fav7", "fav8", "tray"}));
}

TEST(SchedulerTick, ReconnectionRefreshesEverythingOnceAndStartsNothingElse) {
    Scheduler_state state = Running(1, 29);
    Tick_inputs offline = Settled(1, 30, 15);
    offline.connected = false;
    offline.flags.Metar_err = 1;
    Tick_decision d = Decide_tick(offline, state);
    EXPECT_EQ(Names(d.steps), (std::vector<std::string>{"tray"}));
    EXPECT_EQ(d.state.Was_connected, 0);
    EXPECT_EQ(d.state.Last_minute, 29) << "an offline tick is not a connected tick";

    Tick_inputs back = offline;
    back.connected = true;
    d = Decide_tick(back, d.state);
    EXPECT_EQ(Names(d.steps), (std::vector<std::string>{"refresh_all"}));
    EXPECT_EQ(d.state.Was_connected, 1);

    // The next tick runs the schedule it missed, minute 30 being due.
    d = Decide_tick(back, d.state);
    EXPECT_TRUE(Has(d.steps, "update_all"));
    EXPECT_EQ(std::count_if(d.steps.begin(), d.steps.end(),
                            [](const Tick_step& s) { return Name(s) == "refresh_all"; }),
              0);
}

TEST(SchedulerTick, BrandRequestPrecedesTheReconnectionRefreshUntilItHasCompleted) {
    struct Case {
        int sponsor_flag;
        bool code_empty;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {0, false, {"brand", "refresh_all"}},
        {0, true, {"refresh_all"}},
        {1, false, {"refresh_all"}},
    };
    for (const Case& c : cases) {
        Scheduler_state state = Running(1, 1);
        state.Was_connected = 0;
        Tick_inputs in = Settled(1, 2, 15);
        in.flags.Sponsor_update_flag = c.sponsor_flag;
        in.sponsor_code_empty = c.code_empty;
        EXPECT_EQ(Names(Decide_tick(in, state).steps), c.steps)
            << c.sponsor_flag << c.code_empty;
    }
}

TEST(SchedulerTick, StartingOfflineDefersTheFirstRefreshPastTheReconnection) {
    Tick_inputs in = Settled(1, 0, 15);
    in.connected = false;
    Tick_decision d = Decide_tick(in, Scheduler_state{});
    in.connected = true;
    d = Decide_tick(in, d.state);
    EXPECT_EQ(Names(d.steps), (std::vector<std::string>{"refresh_all"}));
    d = Decide_tick(in, d.state);
    EXPECT_EQ(Names(d.steps),
              (std::vector<std::string>{"update_all", "five_minute", "banner_logo", "sun_moon",
                                        "version", "tray"}));
}

TEST(SchedulerTick, VersionCheckRunsOnTheFirstConnectedTickOfEachDay) {
    // (day, connected) for consecutive ticks, and whether each checks.
    struct Tick {
        int day;
        bool connected;
        bool checks;
    };
    const Tick ticks[] = {
        {7, true, true},    // first tick after start
        {7, true, false},
        {8, true, true},    // date changed while running
        {8, true, false},
        {9, false, false},  // new day while offline
        {9, true, false},   // the reconnection tick does nothing else
        {9, true, true},
    };
    Scheduler_state state;
    int n = 0;
    for (const Tick& t : ticks) {
        Tick_inputs in = Settled(t.day, 40 + n, 15);
        in.connected = t.connected;
        const Tick_decision d = Decide_tick(in, state);
        EXPECT_EQ(Has(d.steps, "version"), t.checks) << "tick " << n;
        state = d.state;
        ++n;
    }
}

TEST(SchedulerTick, NothingAtAllWhileTheSearchListIsOpen) {
    Tick_inputs in = Settled(2, 30, 15);
    in.blocked = true;
    in.flags.Metar_err = 1;
    in.flags.Sponsor_update_flag = 0;
    in.connected = false;
    const Scheduler_state before = Running(1, 10);
    const Tick_decision d = Decide_tick(in, before);
    EXPECT_TRUE(d.steps.empty());
    EXPECT_EQ(d.state.Was_connected, before.Was_connected);
    EXPECT_EQ(d.state.Last_minute, before.Last_minute);
    EXPECT_EQ(d.state.Last_day, before.Last_day);
}

TEST(SchedulerUpdateAll, StartsIdleFeedsWhenConnectedAndAlwaysSunAndMoon) {
    struct Case {
        bool connected;
        int no_fav;
        void (*set)(Feed_flags&);
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {true, 3, [](Feed_flags&) {}, {"metar", "warning", "fav1", "fav2", "sun_moon"}},
        {true, 3, [](Feed_flags& f) { f.Update_metar_flag = 1; f.Update_fav_flag[1] = 1; },
         {"warning", "fav2", "sun_moon"}},
        {true, 0, [](Feed_flags& f) { f.Update_warning_flag = 1; }, {"metar", "sun_moon"}},
        {false, 3, [](Feed_flags&) {}, {"sun_moon"}},
    };
    for (const Case& c : cases) {
        Feed_flags flags;
        c.set(flags);
        EXPECT_EQ(Names(Decide_update_all(c.connected, c.no_fav, flags)), c.steps);
    }
}
