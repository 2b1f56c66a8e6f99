// The United States' two-letter state and territory codes, their names as
// the geocoding API writes a place's first-level area, and the radar region
// the feed names for each.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel_live {

// The name of a state code ("AZ" -> "Arizona", any case); empty for a code
// that names none.
std::string us_state_name(std::string_view code);

// The code of a state's name ("Arizona" -> "AZ", exact); empty for none.
std::string us_state_code(std::string_view name);

// The feed's radar region of a state code: "nw", "w", "sw", "c", "sc", "gl",
// "ne", "se", "ak", "hi" or "pr"; empty for a code that names no state.
std::string us_radar_region(std::string_view code);

}  // namespace nimbrel_live
