#pragma once
// The recorded-readings window: plots of what the reading history kept of
// the live station and the favourites. (The service's own "History" pages,
// which the stations table and the live panel open, are another thing.)
#include "history/history_view_input.h"

// The view's input from the program's state now: the live station and each
// favourite with an id, the user's units and date and time style, the
// program's history file, the pop-ups for the export.
History_view_input Recorded_readings_input();

// Opens the window anew (loading its module the first time), or tells the
// user when the module cannot be loaded. Returns false then.
bool Open_recorded_readings();
