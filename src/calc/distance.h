#pragma once
// Great-circle distance between two places given in decimal degrees.

// Angle conversion with pi = 3.141592653589793.
double deg2rad(double x);
double rad2deg(double x);

// Distance in statute miles between (lat1, lon1) and (lat2, lon2), decimal
// degrees, north and east positive, by the spherical law of cosines taken as
// sixty nautical miles per degree of arc and 1.1515 statute miles per
// nautical mile (so one degree of latitude is 69.09 miles). Worked in double
// precision so that places a fraction of a mile apart get their real
// distance; a place to itself is 0. Only the result is rounded to float.
float Distance(float lat1, float lon1, float lat2, float lon2);
