/*
 * Works out which steps a tick or a full update should run, using copies of the feed flags and the
 * scheduler state. Run appends a step and marks its feed busy in the working copy, which keeps
 * later checks in the same tick from asking twice. The caller must run the steps in order and pass
 * the returned state to the next tick.
 */
#include "app/scheduler.h"

#include <algorithm>

namespace {

// The count includes the list's fixed first item: 4 gives favourites 1 to 3, while 0 or 1 gives
// none.
int Last_favourite(int no_fav) { return std::clamp(no_fav - 1, 0, Max_favourites); }

// Adds the step and marks the feed it starts as busy, as the request itself
// does.
void Run(Tick_action action, int slot, Feed_flags& flags, std::vector<Tick_step>& steps) {
    steps.push_back({action, slot});
    if (action == Tick_action::Update_metar) flags.Update_metar_flag = 1;
    if (action == Tick_action::Update_warning) flags.Update_warning_flag = 1;
    if (action == Tick_action::Update_fav) flags.Update_fav_flag[slot] = 1;
}

void Update_all_into(bool connected, int no_fav, Feed_flags& flags,
                     std::vector<Tick_step>& steps) {
    if (connected) {
        if (!flags.Update_metar_flag) Run(Tick_action::Update_metar, 0, flags, steps);
        if (!flags.Update_warning_flag) Run(Tick_action::Update_warning, 0, flags, steps);
        for (int i = 1; i <= Last_favourite(no_fav); ++i)
            if (!flags.Update_fav_flag[i]) Run(Tick_action::Update_fav, i, flags, steps);
    }
    steps.push_back({Tick_action::Calc_sun_moon});
}

bool Scheduled_refresh_due(const Tick_inputs& in, const Scheduler_state& s) {
    if (!s.First_update_done) return true;
    // Several ticks fall within one minute; this lets just the first of them refresh. With an
    // interval of 15, minute 30 is due once.
    if (in.minute == s.Last_minute) return false;
    // The test for 0 comes first because it also prevents a division by zero.
    return in.update_timer == 0 || in.minute % in.update_timer == 0;
}

void Feeds_due(const Tick_inputs& in, Feed_flags& flags, std::vector<Tick_step>& steps) {
    const bool real_time = in.update_timer == 0;
    // Outside a refresh, the home feed is asked for after an error, in real-time mode, or while a
    // new location or search is pending.
    if (!flags.Update_metar_flag &&
        (flags.Metar_err || real_time || flags.New_location_flag || flags.Search_location_flag))
        Run(Tick_action::Update_metar, 0, flags, steps);
    // Zero bytes means the last download brought nothing, so it is retried. Real-time mode alone
    // does not repeat the advisories.
    if (!flags.Update_warning_flag &&
        (flags.Warning_bytes == 0 || flags.New_location_flag || flags.Search_location_flag))
        Run(Tick_action::Update_warning, 0, flags, steps);
    for (int i = 1; i <= Last_favourite(in.no_fav); ++i)
        if (!flags.Update_fav_flag[i] && (flags.Fav_bytes[i] == 0 || real_time))
            Run(Tick_action::Update_fav, i, flags, steps);
}

}  // namespace

std::vector<Tick_step> Decide_update_all(bool connected, int no_fav, const Feed_flags& flags) {
    // The busy marks go into a copy, so the caller's flags stay untouched until the steps really
    // run.
    Feed_flags working = flags;
    std::vector<Tick_step> steps;
    Update_all_into(connected, no_fav, working, steps);
    return steps;
}

Tick_decision Decide_tick(const Tick_inputs& in, const Scheduler_state& state) {
    Tick_decision d{{}, state};
    if (in.blocked) return d;
    Scheduler_state& s = d.state;
    std::vector<Tick_step>& steps = d.steps;
    Feed_flags flags = in.flags;

    if (!in.connected) {
        s.Was_connected = 0;
        steps.push_back({Tick_action::Update_tray});
        return d;
    }
    if (!flags.Sponsor_update_flag && !in.sponsor_code_empty)
        steps.push_back({Tick_action::Request_brand});
    if (!s.Was_connected) {
        s.Was_connected = 1;
        // This return leaves Last_minute and First_update_done as they were, so a scheduled
        // refresh can still fall due at the next tick.
        steps.push_back({Tick_action::Refresh_all});
        return d;
    }
    if (Scheduled_refresh_due(in, s)) {
        s.First_update_done = 1;
        steps.push_back({Tick_action::Update_all});
        // Update_all's own requests, so the checks below see those feeds busy.
        std::vector<Tick_step> started_by_update_all;
        Update_all_into(true, in.no_fav, flags, started_by_update_all);
        // Checked only within a refresh, so the interval matters: at 15 minutes these tasks run at
        // each refresh, the ten-minute ones at minutes 0 and 30.
        if (in.minute % 5 == 0) steps.push_back({Tick_action::Update_5minute_tasks});
        if (in.minute % 10 == 0) {
            steps.push_back({Tick_action::Reload_banner_and_logo});
            steps.push_back({Tick_action::Calc_sun_moon});
        }
    }
    Feeds_due(in, flags, steps);
    // Last_day starts at -1, so the first tick to get this far also checks the version.
    if (in.day != s.Last_day) steps.push_back({Tick_action::Version_check});
    s.Last_day = in.day;
    s.Last_minute = in.minute;
    steps.push_back({Tick_action::Update_tray});
    return d;
}
