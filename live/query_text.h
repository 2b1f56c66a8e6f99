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

// Text from a request as UTF-8: the program sends a place's name in the
// feed's single-byte text (Latin-1) unless it holds a character beyond it,
// then in UTF-8. Text that is valid UTF-8 is taken as it is; any other is
// read as Latin-1.
std::string utf8_from_request(std::string_view text);

// True when `text` is valid UTF-8 (no overlong forms, no surrogates).
bool valid_utf8(std::string_view text);

}  // namespace nimbrel_live
