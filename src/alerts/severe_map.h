#pragma once
// The US advisories view's map choices.
#include <string>

constexpr int Severe_map_count = 5;

// The label of map choice 0 to 4 (nullptr for any other value).
const char* Severe_map_label(int value);

// The image address of map choice 0 to 4 on the feed or map server; empty for
// any other value (the view then stays as it is).
std::string Severe_map_address(int value);
