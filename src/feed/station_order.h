#pragma once
// The nearby stations' distance order, worked out once when a parse ends and
// kept in the conditions record until the rows are put in it.
#include "feed/records.h"

// Works out the order of rows 1 to No_rows by distance, nearest first, into
// c.Distance_order. Stations at the same distance keep their feed order, and a
// station whose distance is unknown (its block gave no coordinates) comes
// after every station with a distance.
void Store_distance_order(Conditions_record& c);

// Puts MesoData rows 1 to No_rows in distance order: the order the last parse
// stored when it is for these rows, else the order worked out now from the
// rows themselves (rows written by other hands). Whole records move; rows
// above No_rows are left alone. Afterwards no stored order is pending, so a
// second call leaves the rows as they are.
void Put_in_distance_order(Conditions_record& c);
