#pragma once
// Addresses that come from downloaded files are opened only when they are
// plain web addresses.
#include <string_view>

// True for "http://..." and "https://..." (scheme in any case) with a host, and
// no control characters or blanks anywhere.
bool Is_web_address(std::string_view address);
