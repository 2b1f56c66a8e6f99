#pragma once
// Puts the nearby stations in distance order, nearest first.

// Reorders MesoData rows 1 to No_rows by distance, nearest first, taking the
// order the last parse stored (feed/station_order.h). Stations at the same
// distance keep their feed order, and a station whose distance is unknown
// (its block gave no coordinates) comes after every station with a distance.
// Rows above No_rows are left alone.
void Order_meso_data();
