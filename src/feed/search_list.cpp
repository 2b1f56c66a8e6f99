/*
 * Reads a search answer in either of two ways: as texts for a list of places, or as one chosen
 * place written into the shared location record. Both take a line apart with the same helpers,
 * which split off the place number, match the key and cut out the word. An entry's value is its
 * count from 0, while the choice is matched against the number in the line, so the two agree when
 * places are numbered from 0 without gaps and each has one country line.
 */
#include "feed/search_list.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "feed/location.h"
#include "feed/records.h"

namespace {

bool Is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool Contains(std::string_view line, std::string_view what) {
    return line.find(what) != std::string_view::npos;
}

// "DB.<n>." at the start of the line: the place number, and the rest after
// the second dot.
bool Read_place_number(std::string_view line, int& place, std::string_view& rest) {
    constexpr std::string_view prefix = "DB.";
    if (line.substr(0, prefix.size()) != prefix) return false;
    std::size_t i = prefix.size();
    while (i < line.size() && Is_space(line[i])) ++i;
    // from_chars accepts neither leading blanks nor a plus sign, so both are stepped over by hand.
    if (i < line.size() && line[i] == '+') ++i;
    const char* first = line.data() + i;
    const char* last = line.data() + line.size();
    const auto [end, ec] = std::from_chars(first, last, place);
    // The end test comes before the dot is read, so a line that stops after the digits is refused.
    // "DB.3.city=Paris" gives place 3 and the rest "city=Paris".
    if (ec != std::errc() || end == last || *end != '.') return false;
    rest = std::string_view(end + 1, static_cast<std::size_t>(last - end - 1));
    return true;
}

// "DB.<n>.<key>=<word>": the first blank-free word after the "=".
bool Read_place_value(std::string_view line, std::string_view key, std::string& word) {
    int place = 0;
    std::string_view rest;
    if (!Read_place_number(line, place, rest)) return false;
    // The "=" must follow the key at once, so "city" does not match "city.underscore=New_York".
    // The length is tested before that character is read.
    if (rest.substr(0, key.size()) != key || rest.size() == key.size() || rest[key.size()] != '=')
        return false;
    std::size_t b = key.size() + 1;
    while (b < rest.size() && Is_space(rest[b])) ++b;
    std::size_t e = b;
    while (e < rest.size() && !Is_space(rest[e]) && rest[e] != '\0') ++e;
    // A value of blanks alone counts as no value, and word is left untouched.
    if (e == b) return false;
    word.assign(rest.substr(b, e - b));
    return true;
}

// The word, or the empty text when the line holds none; `none` (the
// service's "no such code") counts as empty.
template <std::size_t N>
void Take_value(std::string_view line, std::string_view key, Text<N>& field,
                std::string_view none = {}) {
    // Emptied first, so that an unreadable value does not leave the previous location's text in
    // the field.
    field.clear();
    std::string word;
    if (!Read_place_value(line, key, word)) return;
    // Only the start is compared: with "00000" as none, "00000-1234" is dropped too.
    if (!none.empty() && word.compare(0, none.size(), none) == 0) return;
    field = word;
}

}  // namespace

std::vector<List_entry> Read_list_entries(Feed_line_source& lines) {
    std::vector<List_entry> entries;
    std::string city, state = "--", country = "--";
    std::string_view line;
    while (lines.Next(line)) {
        std::string word;
        if (Contains(line, ".city.underscore=")) {
            if (Read_place_value(line, "city.underscore", word)) {
                std::replace(word.begin(), word.end(), '_', ' ');
                city = word;
            }
        } else if (Contains(line, ".state=")) {
            state = Read_place_value(line, "state", word) ? word : "--";
        } else if (Contains(line, ".country=")) {
            country = Read_place_value(line, "country", word) ? word : "--";
            // The country line completes an entry, so the place's city and state lines must come
            // before it. This first call only measures: "Paris", "--" and "FR" give 30 + 3 + 3 =
            // 36 characters. The widths are minimums, so a longer city pushes the other columns
            // right.
            const int n = std::snprintf(nullptr, 0, "%-30s%-3s%-3s", city.c_str(), state.c_str(),
                                        country.c_str());
            std::string text(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
            if (n > 0)
                std::snprintf(text.data(), text.size() + 1, "%-30s%-3s%-3s", city.c_str(),
                              state.c_str(), country.c_str());
            entries.push_back({text, static_cast<int>(entries.size())});
            city.clear();
            state = country = "--";
        }
    }
    return entries;
}

List_choice Take_list_place(Feed_line_source& lines, int index) {
    List_choice choice;
    std::string_view line;
    while (lines.Next(line)) {
        int place = 0;
        std::string_view rest;
        // Filters by the number in the line, so the chosen place's lines need not stand together.
        if (!Read_place_number(line, place, rest) || place != index) continue;
        if (Contains(line, ".city=")) {
            Take_value(line, "city", Shown_location.City);
            choice.shown.push_back({Location_field::City, Shown_location.City.str()});
        } else if (Contains(line, ".state=")) {
            Take_value(line, "state", Shown_location.State);
            choice.shown.push_back({Location_field::State, Shown_location.State.str()});
        } else if (Contains(line, ".country=")) {
            Take_value(line, "country", Shown_location.Country);
            // An empty country also counts as other than "US".
            if (Shown_location.Country != "US") {
                Shown_location.Zip.clear();
                Shown_location.State.clear();
            }
        } else if (Contains(line, ".zip=")) {
            Take_value(line, "zip", Shown_location.Zip, "00000");
            choice.shown.push_back({Location_field::Zip, Shown_location.Zip.str()});
        } else if (Contains(line, ".wmo=")) {
            Take_value(line, "wmo", Shown_location.International, "99999");
            choice.shown.push_back({Location_field::International, Shown_location.International.str()});
            choice.request_download = true;
            break;
        } else {
            // Skips the mark below, so a key not handled here, such as city.underscore, does not
            // request a download by itself.
            continue;
        }
        choice.request_download = true;
    }
    // Done after the loop, so that the string is rebuilt once the place's fields are all in.
    if (choice.request_download) {
        Flags.Find_location_flag = 1;
        Get_metar_string();
    }
    return choice;
}
