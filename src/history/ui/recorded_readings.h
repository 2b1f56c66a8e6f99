#pragma once
// The recorded-readings window: plots of what the reading history kept of
// the live station and the favourites. (The service's own "History" pages,
// which the stations table and the live panel open, are another thing.)
#include "history/history_view_input.h"

struct StationData;

// The view's input from the program's state now: the home's station (see
// Note_home_station), the live station and each favourite with an id, each
// once; the user's units and date and time style, the program's history
// file, the pop-ups for the export.
History_view_input Recorded_readings_input();

// Remembers `live`, the live station while the home is shown, as the home's
// station for the rest of the run: the view offers it first, also while
// another place is shown. A station without an id forgets it.
void Note_home_station(const StationData& live);

// Opens the window anew (loading its module the first time), or tells the
// user when the module cannot be loaded. Returns false then.
bool Open_recorded_readings();
