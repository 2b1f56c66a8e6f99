#pragma once
// The three-second tick on the main thread and the refresh operations it and
// the rest of the program use.
#include <ctime>

#include "app/scheduler.h"

// Items of the live panel's favourites list, the fixed first item included,
// as last counted by the tick or Update_all.
// The tick's memory between ticks.

// Starts (or restarts) the 3000 ms timer; Stop ends it.
void Start_three_second_timer();
void Stop_three_second_timer();

// The tick, at the present moment. Does nothing at all while the search list
// or a modal pop-up is open.
void Three_second_timer();
// The tick as if the clock read `now` (for tests).
void Run_three_second_tick(std::time_t now);

// Starts every idle feed when connected, and recomputes sun and moon.
void Update_all();
// Redraws everything: condition pictures, banner and logo, the current view
// from scratch, all feeds, the brand icon.
void Refresh_all();
// The refresh command of the menu bar and toolbar.
void Refresh_menu();
// Reloads the map or the radar picture when that view is shown.
void Update_5minute_tasks();
