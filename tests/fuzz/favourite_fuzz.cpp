// Feeds the favourites' readers arbitrary bytes. The first byte, when there is
// one, picks the user's units; the rest up to the first line end is the
// favourite's address (as kept in the settings file), and what follows is the
// favourite's downloaded feed. Besides the sanitizers' checks:
// - the location read from the address, built back into an address with the
//   address's station, reads back the same (as UTF-8, blanks of a city as
//   "_"), and names the same station, except an airport abroad, whose address
//   names none;
// - every reading of the record is finite, the gust is not below the wind
//   while both are read, the wind direction is a compass point;
// - a favourite of an airport takes no reading from another station's block;
// - the summary fits its text, its colour is a colour, and a record without
//   data shows "---";
// - the same feed read twice into a fresh record gives the same record.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/text_values.h"
#include "base/url_value.h"
#include "calc/units.h"
#include "feed/feed_lines.h"
#include "feed/records.h"
#include "store/favourite_address.h"
#include "store/favourite_feed.h"

namespace {

void Set_units(std::uint8_t flags) {
    std::memset(Units.Conversions, 0, sizeof Units.Conversions);
    Units.Conversions[Unit_temperature] = flags & 1;
    Units.Conversions[Unit_wind_speed] = (flags >> 1) & 3;
    Units.Conversions[Unit_barometer] = (flags >> 3) & 3;
    Units.Conversions[Unit_rain_rate] = (flags >> 5) & 1;
}

std::string Underscored(std::string s) {
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

void Check_address(std::string_view address) {
    Favourite_location read;
    if (!Read_favourite_location(address, read)) return;
    const int forms = !read.zip.empty() + (!read.state.empty() && !read.city.empty()) +
                      !read.international.empty();
    if (forms != 1) std::abort();
    if (read.state.empty() != read.city.empty()) std::abort();

    const Favourite_place place{read.zip.str(), read.state.str(), read.city.str(),
                                read.international.str()};
    if (!Has_favourite_form(place)) std::abort();
    const std::string station = Favourite_station(address);
    if (station.find('\0') != std::string::npos) std::abort();
    if (station.empty()) return;
    const std::string path = Favourite_path(place, station);
    if (path.empty()) std::abort();
    const std::string rebuilt = "http://feed.test/" + path;
    // Values go into addresses as UTF-8 (bytes that are not are read as
    // Latin-1), so that is what comes back; one that then outgrows its field
    // cannot be read back.
    const std::string zip = Text_as_utf8(read.zip.view()), state = Text_as_utf8(read.state.view()),
                      city = Underscored(Text_as_utf8(read.city.view())),
                      international = Text_as_utf8(read.international.view());
    if (zip.size() >= read.zip.capacity || state.size() >= read.state.capacity ||
        city.size() >= read.city.capacity || international.size() >= read.international.capacity)
        return;
    Favourite_location again;
    if (!Read_favourite_location(rebuilt, again)) std::abort();
    if (again.zip != zip || again.state != state || again.city != city ||
        again.international != international)
        std::abort();
    const bool names_none = !read.international.empty() && Is_airport_id(station);
    const std::string station_utf8 = Text_as_utf8(station);
    if (Favourite_station(rebuilt) != (names_none ? std::string() : station_utf8)) std::abort();
    if (!names_none && Is_airport_id(station) && Favourite_airport(rebuilt) != station_utf8)
        std::abort();
}

bool Finite_readings(const StationData& r) {
    for (float f : {r.temp, r.temp_f, r.dewpoint, r.dewpoint_f, r.humidity, r.humidity_pct,
                    r.wind_dir, r.wind, r.wind_mph, r.gust, r.gust_mph, r.baro, r.baro_in,
                    r.rain_rate, r.rain_rate_in})
        if (!std::isfinite(f)) return false;
    return true;
}

bool Same_readings(const StationData& a, const StationData& b) {
    return a.id == b.id && a.wind_dir_name == b.wind_dir_name && a.temp == b.temp &&
           a.temp_f == b.temp_f && a.dewpoint == b.dewpoint && a.dewpoint_f == b.dewpoint_f &&
           a.humidity == b.humidity && a.humidity_pct == b.humidity_pct &&
           a.wind_dir == b.wind_dir && a.wind == b.wind && a.wind_mph == b.wind_mph &&
           a.gust == b.gust && a.gust_mph == b.gust_mph && a.baro == b.baro &&
           a.baro_in == b.baro_in && a.rain_rate == b.rain_rate &&
           a.rain_rate_in == b.rain_rate_in;
}

// True when a "StationID:" or "Station:" line of the feed names `airport`.
bool Names_station(std::string_view feed, const std::string& airport) {
    Feed_text_lines lines(feed);
    std::string_view line;
    while (lines.Next(line)) {
        for (std::string_view key : {"StationID:", "Station:"}) {
            const std::size_t at = line.find(key);
            if (at == std::string_view::npos) continue;
            if (Trim(line.substr(at + key.size())) == airport) return true;
            break;
        }
    }
    return false;
}

StationData Read(std::string_view feed, std::string_view address) {
    StationData r{};
    Feed_text_lines lines(feed);
    Read_favourite_feed(lines, address, r);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Set_units(data[0]);
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t end = rest.find('\n');
    const std::string_view address = rest.substr(0, end);
    const std::string_view feed =
        end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

    Check_address(address);

    const StationData r = Read(feed, address);
    if (!Finite_readings(r)) std::abort();
    if (!Reading_missing(r.gust) && !Reading_missing(r.wind) && r.gust < r.wind) std::abort();
    if (r.wind_dir < 0.0f || r.wind_dir > 7.5f || std::fmod(r.wind_dir, 0.5f) != 0.0f) std::abort();
    const std::string airport = Favourite_airport(address);
    if (!airport.empty() && !Names_station(feed, airport) && !Same_readings(r, [&] {
            StationData fresh{};
            fresh.id = r.id;
            return fresh;
        }()))
        std::abort();

    const Favourite_summary summary = Summary_for(r);
    if (summary.text.empty() || summary.colour < 0 || summary.colour > 0xFFFFFF) std::abort();
    if (Favourite_without_data(r) && (summary.text != "---" || summary.colour != Favourite_grey))
        std::abort();

    if (!Same_readings(Read(feed, address), r)) std::abort();
    return 0;
}
