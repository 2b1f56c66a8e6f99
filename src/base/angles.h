#pragma once
// The circle's constant, as the sun, moon and distance calculations and the
// painted dials use it.

constexpr double Pi = 3.141592653589793;
