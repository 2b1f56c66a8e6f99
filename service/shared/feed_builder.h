// Builds the answers for one place's feed addresses from its sample feed: the
// home feed with the sections its query asks for, the one-place search
// answer, and the single-station answers of the favourites.
#pragma once

#include <string>
#include <vector>

namespace nimbrel_service {

// A sample feed cut at its section lines.
struct FeedParts {
    struct Block {
        bool airport = false;  // opened by "Station:" rather than "StationID:"
        std::string id;
        std::vector<std::string> lines;
    };
    std::vector<std::string> header;      // lines before "METAR:"
    std::vector<std::string> conditions;  // after "METAR:" up to the first station block
    std::vector<Block> blocks;
    std::vector<std::string> forecast;    // from "FORECAST:" on, that line included
};

FeedParts split_feed(const std::string& feed);

// What a feed address asks for, from its query keys ("1" means yes).
struct FeedRequest {
    bool airports = true;     // METAR=1
    bool personal = true;     // PWS=1
    bool almanac = true;      // almanac=1
    bool forecast = true;     // 5DayFct=1
    std::string station;      // STATION=
    std::string pws_station;  // PWSSTATION=
};

// The home feed: header, "METAR:", the current conditions (the almanac only
// when asked for), the airport and personal station blocks asked for, and
// the forecast when asked for.
std::string build_feed(const FeedParts& parts, const FeedRequest& request);

// The answer to a search that found one place: its header alone, so the
// client fetches the place's own feed next.
std::string build_header(const FeedParts& parts);

// The answer to a favourite's address: station blocks only, the airport
// blocks when airports are asked for (only the named one with STATION=), the
// named personal station with PWSSTATION=. The four cardinal wind directions
// are written as single letters ("N", "E", "S", "W"), as favourites read them.
std::string build_station_answer(const FeedParts& parts, const FeedRequest& request);

}  // namespace nimbrel_service
