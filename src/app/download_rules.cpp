/*
 * Builds feed addresses from the shared location and configuration records and answers small
 * questions about them without touching the network. The address functions read the records at the
 * moment of the call, so a location must be stored before its address is asked for. Loopback
 * detection reduces an address to its lower-case host first, and that answer can outweigh the
 * platform's report in the connection check.
 */
#include "app/download_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "base/config.h"
#include "base/data_dirs.h"
#include "base/url_value.h"
#include "feed/location.h"
#include "feed/records.h"

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The host of "scheme://user@host:port/path", brackets of an IPv6 host kept.
std::string_view Host_of(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
    // Path, query and fragment go before the search for '@', so an '@' in a query is not taken for
    // the end of the user part.
    address = address.substr(0, address.find_first_of("/?#"));
    const std::size_t at = address.rfind('@');
    if (at != std::string_view::npos) address.remove_prefix(at + 1);
    if (!address.empty() && address.front() == '[') {
        // An IPv6 host has colons of its own, so it ends at the bracket, not at the first colon.
        const std::size_t close = address.find(']');
        return close == std::string_view::npos ? address : address.substr(0, close + 1);
    }
    return address.substr(0, address.find(':'));
}

bool Is_ipv4_loopback(std::string_view host) {
    if (host.substr(0, 4) != "127.") return false;
    // Digits and dots only: a name such as 127.example.com is not a loopback address.
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

}  // namespace

std::string Metar_address() {
    if (Flags.Search_location_flag) {
        // While this flag is set, the scheduler's Feeds_due asks for the home feed and the
        // advisories whenever they are not busy.
        Flags.New_location_flag = 1;
        return Search_address();
    }
    return Home.Metar_str.str();
}

std::string Warning_address() {
    std::string path;
    if (!Shown_location.Zip.empty()) {
        path = "auto/tessaly/" + Url_value(Shown_location.Zip.view()) + "?Warning=1";
    } else if (!Shown_location.City.empty() && !Shown_location.State.empty()) {
        Text<80> city = Shown_location.City;
        city.replace(' ', '_');
        path = "auto/tessaly/" + Url_value(Shown_location.State.view()) + "/" + Url_value(city.view()) +
               ".html?Warning=1";
    } else if (!Shown_location.International.empty()) {
        path = "auto/tessaly/global/stations/" + Url_value(Shown_location.International.view()) +
               ".html?Warning=1";
    } else {
        return {};
    }
    return Feed_address(path);
}

std::string Sponsor_address() {
    return Feed_address("autoasp/tessaly/brandprefs.php?brand=" + Url_value(Config.Sponsor_code.view()));
}

bool Marker_watch::Feed(std::string_view piece) {
    // An empty marker counts as found at once; the length minus one below would otherwise wrap
    // around.
    if (marker_.empty()) return true;
    std::string seen = tail_;
    seen.append(piece);
    const bool found = seen.find(marker_) != std::string::npos;
    // Keeps one byte less than the marker, 11 for "WarningType:", so a split marker can still
    // complete but one already reported cannot match again.
    const std::size_t keep = std::min(seen.size(), marker_.size() - 1);
    tail_ = seen.substr(seen.size() - keep);
    return found;
}

int Counts_as_connected(Reachability reachability, bool server_on_this_machine) {
    if (server_on_this_machine) return 1;
    return reachability == Reachability::Disconnected ? 0 : 1;
}

bool Is_loopback_address(std::string_view address) {
    const std::string host = Lower(Host_of(address));
    return host == "localhost" || host == "[::1]" || Is_ipv4_loopback(host);
}
