// Feeds the search-list reader arbitrary bytes: the whole input is one answer
// to a location search, and its first byte, when there is one, names the place
// the user picks from it (0 to 7). Besides the sanitizers' checks:
// - the list numbers its entries 0, 1, 2, ... and each row holds the padded
//   columns and no NUL;
// - taking a place that has no lines changes no location record and requests
//   nothing;
// - a taken place's values are single words, "00000" and "99999" never stand
//   as a ZIP code or station, and the feed address built from them is the
//   feed server's, with exactly one "?", no "#" and no blank or control byte;
// - the same answer read twice gives the same list and the same place.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/config.h"
#include "feed/feed_lines.h"
#include "feed/location.h"
#include "feed/records.h"
#include "feed/search_list.h"

namespace {

constexpr std::string_view Server = "http://feed.test";
constexpr std::string_view Previous = "previous";

struct Place {
    std::string city, state, country, zip, international, metar;
    int find = 0;
    bool operator==(const Place& o) const {
        return city == o.city && state == o.state && country == o.country && zip == o.zip &&
               international == o.international && metar == o.metar && find == o.find;
    }
};

void Start_state() {
    Reset_records();
    Config.Feed_server = std::string(Server);
    Config.Sponsor_code = "tessaly";
    Home.Metar_str = Previous;
}

Place Current_place() {
    return {Shown_location.City.str(), Shown_location.State.str(), Shown_location.Country.str(), Shown_location.Zip.str(), Shown_location.International.str(), Home.Metar_str.str(),
            Flags.Find_location_flag};
}

bool One_word(std::string_view v) {
    for (char c : v)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return false;
    return true;
}

bool Starts_with(std::string_view s, std::string_view start) {
    return s.substr(0, start.size()) == start;
}

// A feed address the values cannot bend: the server's, a path of a known
// form, one query, no fragment, nothing a request line cannot hold.
bool Safe_feed_address(std::string_view a) {
    if (!Starts_with(a, std::string(Server) + "/auto/tessaly/") &&
        !Starts_with(a, std::string(Server) + "/cgi-bin/findweather/getForecast?brand=tessaly&query="))
        return false;
    int questions = 0;
    for (char c : a) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b >= 0x7F || c == '#') return false;
        questions += c == '?';
    }
    return questions == 1;
}

std::vector<List_entry> List_of(std::string_view text) {
    Feed_text_lines lines(text);
    return Read_list_entries(lines);
}

List_choice Take(std::string_view text, int index) {
    Feed_text_lines lines(text);
    return Take_list_place(lines, index);
}

bool Same_choice(const List_choice& a, const List_choice& b) {
    if (a.request_download != b.request_download || a.shown.size() != b.shown.size()) return false;
    for (std::size_t i = 0; i < a.shown.size(); ++i)
        if (a.shown[i].field != b.shown[i].field || a.shown[i].text != b.shown[i].text) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int index = size > 0 ? data[0] % 8 : 0;

    const std::vector<List_entry> entries = List_of(text);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].value != static_cast<int>(i)) std::abort();
        if (entries[i].text.size() < 36) std::abort();
        if (entries[i].text.find('\0') != std::string::npos) std::abort();
    }
    const std::vector<List_entry> again = List_of(text);
    if (again.size() != entries.size()) std::abort();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (again[i].text != entries[i].text) std::abort();

    Start_state();
    const Place before = Current_place();
    const List_choice choice = Take(text, index);
    const Place after = Current_place();
    if (!choice.request_download) {
        if (!(after == before) || !choice.shown.empty()) std::abort();
    } else {
        if (after.find != 1) std::abort();
        for (const std::string& v : {after.city, after.state, after.country, after.zip,
                                     after.international})
            if (!One_word(v)) std::abort();
        if (Starts_with(after.zip, "00000") || Starts_with(after.international, "99999"))
            std::abort();
        if (after.metar != Previous && !Safe_feed_address(after.metar)) std::abort();
    }

    Start_state();
    const List_choice second = Take(text, index);
    if (!Same_choice(choice, second) || !(Current_place() == after)) std::abort();
    return 0;
}
