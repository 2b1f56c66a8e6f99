#pragma once
// What the three-second tick and the "update all feeds" operation decide,
// as plain functions of the clock, the feed flags, the connection and the
// scheduler's own state. They return the steps to run, in order; the Qt side
// runs them. Nothing here touches a panel, the network or the clock.
#include <vector>

#include "feed/records.h"

// Kept between ticks.
struct Scheduler_state {
    int Was_connected = 1;      // the connection was up at the last tick
    int First_update_done = 0;  // the first scheduled refresh has run
    int Last_minute = -1;       // Minute at the last connected tick
    int Last_day = -1;          // Day at the last connected tick
};

struct Tick_inputs {
    // The search list or a modal pop-up is open: the tick does nothing at all,
    // not even take the clock.
    bool blocked = false;
    int day = 0, minute = 0;  // local clock taken at this tick
    bool connected = true;
    int update_timer = 0;     // minutes; 0 is real-time mode
    bool sponsor_code_empty = false;
    // Items of the live panel's favourites list, the fixed first item
    // included: favourites are 1 to Favourites.No_fav - 1 (at most 8 are looked at).
    int no_fav = 0;
    Feed_flags flags;  // the feeds' state at this tick
};

enum class Tick_action {
    Request_brand,         // brand preferences for the sponsor code
    Refresh_all,
    Update_all,
    Update_5minute_tasks,
    Reload_banner_and_logo,
    Calc_sun_moon,         // sun and moon for today
    Update_metar,          // home feed
    Update_warning,        // advisories
    Update_fav,            // favourite `slot`
    Version_check,
    Update_tray,
};

struct Tick_step {
    Tick_action action;
    int slot = 0;  // favourite 1 to 8 for Update_fav, else 0
    bool operator==(const Tick_step& o) const { return action == o.action && slot == o.slot; }
};

struct Tick_decision {
    std::vector<Tick_step> steps;  // in the order they are to run
    Scheduler_state state;         // to keep for the next tick
};

// One tick. A blocked tick returns no steps and the state unchanged. With
// no connection only the tray is updated and the connection is marked down;
// the first connected tick after that refreshes everything and does nothing
// else (after the brand request, which runs first at every connected tick
// until it has completed). Otherwise: the scheduled refresh when due (first
// connected tick, or a new minute that is a multiple of the interval, or any
// new minute in real-time mode), then the home feed, advisories and
// favourites that must be retried or run back to back, the version check on
// a new day, and the tray.
//
// Requesting a feed marks it busy at once, so a feed that Update_all has
// just started is not asked for again in the same tick.
Tick_decision Decide_tick(const Tick_inputs& in, const Scheduler_state& state);

// Updating all feeds: with a connection, every feed that is not busy (home
// feed, advisories, favourites 1 to no_fav - 1); always sun and moon.
std::vector<Tick_step> Decide_update_all(bool connected, int no_fav, const Feed_flags& flags);
