#pragma once
// What the downloads decide without the network: the addresses of the five
// feeds, a marker split across received pieces, and when the network counts
// as up.
#include <cstddef>
#include <string>
#include <string_view>

// The home feed's address: while Search_location_flag is set, the search
// address for Search_location, and New_location_flag is set to 1; otherwise
// Metar_str.
std::string Metar_address();

// The advisory address of the shown location, by the first form that is set:
// ZIP code, city and state (blanks in the city as "_"), international
// station, each value percent-encoded. Empty when none is set.
std::string Warning_address();

// The brand preferences address for Sponsor_code, percent-encoded.
std::string Sponsor_address();

// Watches a stream of text pieces for a marker that may be split between two
// pieces.
class Marker_watch {
public:
    explicit Marker_watch(std::string_view marker) : marker_(marker) {}
    void Reset() { tail_.clear(); }
    // True when an occurrence of the marker ends within `piece`; it may have
    // begun in an earlier piece.
    bool Feed(std::string_view piece);

private:
    std::string marker_;
    std::string tail_;  // last bytes seen, shorter than the marker
};

// What the platform says about the network.
enum class Reachability { No_backend, Unknown, Disconnected, Local, Site, Online };

// 1 when downloads should be tried: the platform cannot tell, or it reports
// any network at all (a local network may hold the server), or the feed
// server is on this machine. 0 only for a reported disconnection from a
// server elsewhere.
int Counts_as_connected(Reachability reachability, bool server_on_this_machine);

// True when the address's host is this machine: "localhost", 127.x.x.x or
// [::1], with any scheme, port and path.
bool Is_loopback_address(std::string_view address);
