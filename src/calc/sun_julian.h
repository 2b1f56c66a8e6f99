#pragma once
// Day count and local sidereal time at a station's local midnight: the common
// starting point of the sunrise/sunset and moonrise/moonset searches.

// The station whose sky is computed.
struct SkyPlace {
    float lat = 0.0f;       // decimal degrees, north positive
    float lon = 0.0f;       // decimal degrees, east positive
    float tz_hours = 0.0f;  // hours to add to local time to reach UTC, 0 to under 24
};

struct JulianTime {
    float d = 0.0f;   // days from J2000.0 (JD 2451545.0) to local midnight
    float t0 = 0.0f;  // local sidereal time at that moment, radians in (-2pi, 2pi)
};

// Local midnight that starts the calendar date (year, month 1-12, day) at
// `place`, as days from J2000.0 and local sidereal time. A tz_hours above 12
// is read as a zone east of Greenwich, so the UTC date of that midnight is
// the day before. Day 0 of a month is the last day of the month before.
// Working values are 32-bit floats, as the published routine keeps them.
JulianTime Get_julian_time(int year, int month, int day, const SkyPlace& place);
