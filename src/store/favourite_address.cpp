#include "store/favourite_address.h"

#include "base/url_value.h"

namespace {

constexpr std::string_view Feed_path_start = "/auto/tessaly/";
constexpr std::string_view Global_stations = "global/stations/";
constexpr std::string_view Html = ".html";

int Hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes a percent-encoded value stands for; false for a "%" that is not
// followed by two hex digits.
bool Url_decoded(std::string_view value, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        if (i + 2 >= value.size()) return false;
        const int hi = Hex_digit(value[i + 1]), lo = Hex_digit(value[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

// Decodes `value` into `field`; false when it is empty, broken, holds a NUL or
// does not fit.
template <std::size_t N>
bool Decode_into(std::string_view value, Text<N>& field) {
    std::string decoded;
    if (value.empty() || !Url_decoded(value, decoded)) return false;
    if (decoded.size() > N - 1 || decoded.find('\0') != std::string::npos) return false;
    field = decoded;
    return true;
}

// Decodes `value` and keeps its first `width` characters in `field`, as a
// reading of at most that many characters does; false as for Decode_into.
template <std::size_t N>
bool Decode_first(std::string_view value, std::size_t width, Text<N>& field) {
    std::string decoded;
    if (value.empty() || !Url_decoded(value, decoded) || decoded.find('\0') != std::string::npos)
        return false;
    field = First_characters(decoded, width);
    return true;
}

bool Ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The query of an address: what follows its first "?" (empty when none).
std::string_view Query_of(std::string_view address) {
    const std::size_t q = address.find('?');
    return q == std::string_view::npos ? std::string_view() : address.substr(q + 1);
}

// The decoded value of parameter `key` in the query, empty when absent.
std::string Parameter(std::string_view address, std::string_view key) {
    std::string_view query = Query_of(address);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos || pair.substr(0, eq) != key) continue;
        std::string decoded;
        if (!Url_decoded(pair.substr(eq + 1), decoded)) return {};
        return decoded.find('\0') == std::string::npos ? decoded : std::string();
    }
    return {};
}

}  // namespace

bool Is_airport_id(std::string_view id) { return id.size() == 4; }

bool Has_favourite_form(const Favourite_place& p) {
    return !p.zip.empty() || (!p.city.empty() && !p.state.empty()) || !p.international.empty();
}

std::string Favourite_path(const Favourite_place& p, std::string_view id) {
    if (id.empty()) return {};
    const bool airport = Is_airport_id(id);
    const std::string station = Url_value(id);
    const std::string kind = airport ? "METAR=1&STATION=" + station : "PWS=1&PWSSTATION=" + station;
    if (!p.zip.empty()) return "auto/tessaly/" + Url_value(p.zip) + "?" + kind;
    if (!p.city.empty() && !p.state.empty()) {
        std::string city = p.city;
        for (char& c : city)
            if (c == ' ') c = '_';
        return "auto/tessaly/" + Url_value(p.state) + "/" + Url_value(city) + ".html?" + kind;
    }
    if (!p.international.empty()) {
        const std::string base = "auto/tessaly/global/stations/" + Url_value(p.international) + ".html?";
        return base + (airport ? std::string("METAR=1") : kind);
    }
    return {};
}

bool Read_favourite_location(std::string_view address, Favourite_location& out) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return false;
    const std::size_t start = address.find(Feed_path_start, scheme + 3);
    if (start == std::string_view::npos) return false;
    std::string_view path = address.substr(start + Feed_path_start.size());
    path = path.substr(0, path.find('?'));

    Favourite_location read;
    if (path.substr(0, Global_stations.size()) == Global_stations) {
        std::string_view station = path.substr(Global_stations.size());
        if (!Ends_with(station, Html)) return false;
        station.remove_suffix(Html.size());
        if (station.find('/') != std::string_view::npos ||
            !Decode_first(station, Favourite_number_width, read.international))
            return false;
    } else if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        std::string_view city = path.substr(slash + 1);
        if (Ends_with(city, Html)) city.remove_suffix(Html.size());
        if (city.find('/') != std::string_view::npos ||
            !Decode_first(path.substr(0, slash), Favourite_state_width, read.state) ||
            !Decode_into(city, read.city))
            return false;
    } else if (!Decode_first(path, Favourite_number_width, read.zip)) {
        return false;
    }
    out = read;
    return true;
}

std::string Favourite_station(std::string_view address) {
    std::string id = Parameter(address, "STATION");
    return id.empty() ? Parameter(address, "PWSSTATION") : id;
}

std::string Favourite_airport(std::string_view address) { return Parameter(address, "STATION"); }
