#pragma once
// The live panel's station selector and the help page about international
// cities.

// Rebuilds the selector from MesoData rows 1 to No_rows, in their order
// (nearest first once the stations table has sorted them): item k has the
// value k + 1 and the label "Place: Neighbourhood 1.25 miles (ID)". A station
// without a place name takes its neighbourhood as its place, in the record.
// With no stations the selector is empty.
void Update_station_list();

// The help button: opens the service's page about international cities in the
// default browser. Returns 0.
int International_stations(int panel, const char* control);
