// Values put into the sources' addresses: percent-encoded, so that no text
// from a request (a city's name, a station id) can change the address's path
// or add a parameter.
#pragma once

#include <string>
#include <string_view>

namespace nimbrel_live {

// Every byte but the unreserved ones (letters, digits, '-', '.', '_', '~')
// as "%XX".
std::string query_value(std::string_view text);

}  // namespace nimbrel_live
