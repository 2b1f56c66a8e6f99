#pragma once
// Where the version file is fetched from.
#include <string>

// Default address of the version file (the brand may not change it).
std::string Default_update_address();
