#include "base/web_address.h"

#include <cctype>
#include <string>

namespace {

bool Starts_with_nocase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Is_web_address(std::string_view address) {
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    std::size_t rest = 0;
    if (Starts_with_nocase(address, "http://")) rest = 7;
    else if (Starts_with_nocase(address, "https://")) rest = 8;
    else return false;
    return rest < address.size() && address[rest] != '/';
}
