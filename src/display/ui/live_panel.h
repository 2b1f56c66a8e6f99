#pragma once
// The live panel: the conditions at one station of the home feed, chosen in
// its station selector, with the location line, gauges, readouts, the
// almanac and the window title. Main thread only; everything does nothing
// harmful while the panel is not loaded.
#include "display/realtime_highlight.h"  // No_rows_z1
#include "feed/feed_answer.h"

// The full refresh, after each parse that brought conditions and when the
// user picks another station, in this order: keep the live station (below),
// sun and moon for today, the selector, the location line, the station's
// link, gauges and readouts (storing its wind chill or heat index), the
// observation time, the wind direction, the alarms when due, the
// highlighting of changed readouts, the window title and the CSV row.
//
// While the live row holds no station of the last feed (a feed without
// stations, or before the first feed) the station's readouts, the title and
// the CSV row are left as they are: that row holds nothing current to show.
void Update_live_display();

// Keeps the live panel on the station the user chose when a feed brings a new
// station list: the station is looked up by Station_id after every feed that
// has stations, wherever it now stands. When it is gone the row shown so far
// stays, or row 1 (the nearest) when the new feed has fewer rows. When the
// station count changed the selector is rebuilt. Shows the live station's
// identifier. A feed without stations changes nothing.
void Update_live_station_no();

// The station selector's commit: the chosen row becomes the live station and
// the panel is refreshed. Returns 0.
int Station_id_callback(int panel, const char* control);

// Reads the selector's value into Live_station_no and that row's identifier
// into Station_id. A selector with nothing valid chosen changes nothing.
void Get_station_id();

// Sets the main window's title to the live station's "72° 45% NNW@5".
void Update_title();

// The live panel's eight almanac readouts, and the unit of its two
// precipitation totals.
void Show_almanac(const Almanac_readouts& readouts);

// The station link's button: opens the live station's own web page (an
// http or https address only: it comes from the feed). Returns 0.
int Sponsor_callback(int panel, const char* control);

// Selects item `index` (row - 1) of the station selector.
void Select_station_list_item(int index);

// Hooks up the live panel's selector, help, station page and home commands. Call once after
// the panel is loaded.
void Connect_live_panel();

// Restores the live panel from the settings file (index 6): the favourites
// list and the station selector come back, the live station is taken from the
// selector, the favourites' summaries are blanked until their downloads
// complete, and the thermometer's scale follows the temperature unit. Returns
// the restore's result (No_saved_state when nothing was saved yet).
int Recall_live_panel();

// Sets the thermometer's scale for the temperature unit in force: -45 to 50 in
// degrees C, else -50 to 120. Does nothing while the live panel has no
// thermometer.
void Thermometer_range();
