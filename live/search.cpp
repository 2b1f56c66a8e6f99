#include "live/search.h"

#include <cctype>
#include <set>

#include "live/feed_text.h"
#include "live/units.h"
#include "live/us_states.h"

namespace nimbrel_live {

namespace {

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '+' || c == ',' || c == '_' || c == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string joined(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
    std::string out;
    for (std::size_t i = first; i < end; ++i) out += (i > first ? " " : "") + words[i];
    return out;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_zip_word(const std::string& w) {
    const bool five = w.size() >= 5 && is_digit(w[0]) && is_digit(w[1]) && is_digit(w[2]) && is_digit(w[3]) &&
                      is_digit(w[4]);
    return five && (w.size() == 5 || (w.size() == 10 && w[5] == '-'));
}

bool airport_shaped(const std::string& w) {
    if (w.size() != 4 || !is_letter(w[0])) return false;
    for (char c : w)
        if (!is_letter(c) && !is_digit(c)) return false;
    return true;
}

// The US state the last one or two words name ("AZ", "Arizona", "New
// York"), and how many words that took; 0 when none.
std::size_t state_at_end(const std::vector<std::string>& words, std::string& code) {
    if (words.size() < 2) return 0;
    const std::string& last = words.back();
    if (last.size() == 2 && !us_state_name(last).empty()) {
        code = upper(last);
        return 1;
    }
    for (std::size_t take : {std::size_t(2), std::size_t(1)}) {
        if (words.size() <= take) continue;
        std::string name = joined(words, words.size() - take, words.size());
        std::string proper;
        bool start = true;
        for (char c : name) {
            proper.push_back(static_cast<char>(start ? std::toupper(static_cast<unsigned char>(c))
                                                     : std::tolower(static_cast<unsigned char>(c))));
            start = c == ' ';
        }
        code = us_state_code(proper);
        if (!code.empty()) return take;
    }
    return 0;
}

// The list's text of a place: single-byte, '_' for blanks, at most what the
// list's city column holds.
std::string list_word(const std::string& text) {
    std::string word = feed_text(text, 29);
    for (char& c : word)
        if (c == ' ') c = '_';
    return word;
}

std::string state_code(const GeoResult& r) { return r.country_code == "US" ? us_state_code(r.admin1) : ""; }

std::string shown_name(const GeoResult& r) {
    if (r.country_code != "US" && !r.admin1.empty() && r.admin1 != r.name) return r.name + ", " + r.admin1;
    return r.name;
}

}  // namespace

Search_plan plan_search(std::string_view text) {
    Search_plan plan;
    const std::vector<std::string> words = words_of(text);
    if (words.empty()) return plan;
    if (is_zip_word(words.front())) {
        plan.kind = Search_plan::Kind::Zip;
        plan.name = words.front().substr(0, 5);
        plan.country = "US";
        return plan;
    }
    if (words.size() == 1 && airport_shaped(words.front())) {
        plan.kind = upper(words.front()) == words.front() ? Search_plan::Kind::Airport_then_name
                                                           : Search_plan::Kind::Name_then_airport;
        plan.name = words.front();
        plan.airport = upper(words.front());
        return plan;
    }
    plan.kind = Search_plan::Kind::Name;
    std::string code;
    if (const std::size_t took = state_at_end(words, code)) {
        plan.name = joined(words, 0, words.size() - took);
        plan.country = "US";
        plan.state = code;
        return plan;
    }
    const std::string& last = words.back();
    if (words.size() >= 2 && last.size() == 2 && is_letter(last[0]) && is_letter(last[1])) {
        plan.name = joined(words, 0, words.size() - 1);
        plan.country = upper(last);
        return plan;
    }
    plan.name = joined(words, 0, words.size());
    return plan;
}

std::vector<GeoResult> search_matches(const std::vector<GeoResult>& results, const Search_plan& plan) {
    std::vector<GeoResult> out;
    for (const GeoResult& r : results) {
        if (!plan.country.empty() && r.country_code != plan.country) continue;
        if (!plan.state.empty() && state_code(r) != plan.state) continue;
        if (plan.kind == Search_plan::Kind::Zip && !r.postcodes.empty()) {
            bool has = false;
            for (const std::string& code : r.postcodes) has = has || code == plan.name;
            if (!has) continue;
        }
        out.push_back(r);
        if (out.size() == kMostListed) break;
    }
    return out;
}

std::string search_list(const std::vector<GeoResult>& places) {
    // Names the list would show alike get their county (US) to tell them apart.
    std::set<std::string> seen, alike;
    for (const GeoResult& r : places) {
        const std::string key = list_word(shown_name(r)) + "|" + state_code(r) + "|" + r.country_code;
        if (!seen.insert(key).second) alike.insert(key);
    }
    std::string out = "RESULTS=list\n";
    int n = 0;  // the place's number: its position in the list window
    for (const GeoResult& r : places) {
        const Place p = place_of(r);
        const std::string state = state_code(r);
        const bool us = p.in_us() && !state.empty();
        std::string shown = shown_name(r);
        if (alike.count(list_word(shown) + "|" + state + "|" + r.country_code) && !r.admin2.empty())
            shown += ", " + r.admin2;
        const std::string word = us ? list_word(r.name) : place_word(r.name, r.country_code);
        if (word.empty()) continue;  // no letter the address could name it by
        const std::string db = "DB." + std::to_string(n++) + ".";
        out += db + "city.underscore=" + list_word(shown) + "\n";
        out += db + "city=" + list_word(r.name) + "\n";
        if (us) out += db + "state=" + state + "\n";
        out += db + "country=" + (p.country.empty() ? std::string("--") : p.country) + "\n";
        out += db + "zip=00000\n";
        out += db + "wmo=" + (us ? std::string("99999") : word) + "\n";
    }
    return out;
}

std::string place_header(const GeoResult& r) {
    const Place p = place_of(r);
    const std::string state = state_code(r);
    const bool us = p.in_us() && !state.empty();
    std::string out = "City:" + (p.city.empty() ? std::string("N/A") : p.city) + "\n";
    if (us) out += "State:" + state + "\n";
    out += "Country:" + (p.country.empty() ? std::string("N/A") : p.country) + "\n";
    out += "Lat:" + feed_number(p.lat, 4) + "\nLon:" + feed_number(p.lon, 4) + "\n";
    if (!p.timezone.empty()) out += "TZName:" + p.timezone + "\n";
    if (!us) out += "WMO:" + place_word(r.name, r.country_code) + "\n";
    const std::string region = us ? us_radar_region(state) : "";
    out += "RADREGION:" + (region.empty() ? std::string("N/A") : region) + "\n";
    return out;
}

std::string airport_header(const Place& a) {
    std::string out = "City:" + (a.city.empty() ? a.station : a.city) + "\n";
    out += "Country:" + (a.country.empty() ? std::string("N/A") : a.country) + "\n";
    out += "Lat:" + feed_number(a.lat, 4) + "\nLon:" + feed_number(a.lon, 4) + "\n";
    out += "WMO:" + a.station + "\n";
    out += "RADREGION:N/A\n";
    return out;
}

}  // namespace nimbrel_live
