#pragma once
// Where a reading sits on the scale of a painted gauge. Plain numbers only, so
// the thermometer, humidity gauge and wind compass share one rule for missing
// readings and for readings off their scale.

// True when `value` carries no reading: NaN, an infinity, or Missing_value
// (-999) or below, the mark the records use for "not available".
bool Is_no_reading(double value);

// The position of `value` on the scale from `low` to `high` as a fraction,
// 0 at `low` and 1 at `high`. A value beyond either end sits at that end, so
// a gauge never draws outside its scale. The ends may come in either order
// (a scale is often set one end at a time); an empty scale puts a value at or
// below it at 0 and one above it at 1. A value with no reading, or a scale
// with an end that is not a finite number, gives 0.
double Scale_fraction(double value, double low, double high);

// A round step for labelled ticks (1, 2 or 5 times a power of ten) along a
// scale spanning `span` units drawn over `length` pixels, so that labels are
// at least `min_gap` pixels apart. Returns 0 when no step fits (an empty or
// non-finite span, or a length shorter than the gap).
double Tick_step(double span, double length, double min_gap);

// A wind direction in eighths of a circle (0 North, 2 East, 7.5 NNW, as the
// station records hold it) as compass degrees clockwise from North, in
// [0, 360). Directions beyond a full turn, or negative ones above the missing
// mark, wrap around. A direction with no reading gives NaN.
double Compass_degrees(double eighths);
