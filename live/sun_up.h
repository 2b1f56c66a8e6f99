// Whether the sun is up at a place and moment, for choosing a daytime or a
// night-time condition picture.
#pragma once

#include <ctime>

namespace nimbrel_live {

// True when the sun's centre stands above -0.833 degrees (the horizon with
// refraction and the sun's half width) at `when` (Unix seconds) seen from
// latitude `lat` and longitude `lon` (degrees, east positive). Uses the U.S.
// Naval Observatory's approximate solar coordinates (good to about one
// minute of arc between 1800 and 2200).
bool sun_is_up(std::time_t when, double lat, double lon);

}  // namespace nimbrel_live
