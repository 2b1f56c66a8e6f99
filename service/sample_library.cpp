#include "service/sample_library.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "service/shared/text_utils.h"

namespace nimbrel_service {

namespace {

namespace fs = std::filesystem;

bool read_file(const fs::path& path, std::string& text, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path.string();
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool parse_int(std::string_view text, int& value) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// A name from an index file that becomes part of a path: letters, digits,
// '_', '-' and '.', and no "..".
bool is_plain_file_name(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// Lines of an index file that carry data: comments (#) and blank lines dropped.
std::vector<std::string> index_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (auto& line : split_lines(text)) {
        std::string t = trim(line);
        if (!t.empty() && t.front() != '#') lines.push_back(t);
    }
    return lines;
}

// Fills the place's names from its feed header (the lines before "METAR:")
// and its airports from the "Station:" lines.
void read_feed_header(Place& place) {
    bool header = true;
    for (const auto& line : split_lines(place.feed)) {
        if (starts_with(line, "METAR:")) header = false;
        if (header) {
            if (starts_with(line, "City:")) place.city = trim(line.substr(5));
            if (starts_with(line, "State:")) place.state = trim(line.substr(6));
            if (starts_with(line, "Country:")) place.country = trim(line.substr(8));
            if (starts_with(line, "WMO:")) place.wmo = trim(line.substr(4));
        } else if (starts_with(line, "Station:")) {
            place.airports.push_back(trim(line.substr(8)));
        }
    }
}

bool read_places(const fs::path& folder, std::vector<Place>& places, std::string& error) {
    std::string index;
    if (!read_file(folder / "places.txt", index, error)) return false;
    for (const auto& line : index_lines(index)) {
        auto words = split_words(line);
        Place place;
        if (words.size() != 5 || !is_plain_file_name(words[0]) ||
            !parse_int(words[2], place.utc_offset_hours) ||
            !parse_summer_time(words[3], place.summer_time) ||
            !parse_int(words[4], place.advisory_level) || place.advisory_level < 0 ||
            place.advisory_level > 4) {
            error = "places.txt: cannot read \"" + line + "\"";
            return false;
        }
        place.key = words[0];
        place.zip = words[1] == "-" ? "" : words[1];
        if (!read_file(folder / "feeds" / (place.key + ".txt"), place.feed, error)) return false;
        read_feed_header(place);
        if (place.city.empty()) {
            error = "feeds/" + place.key + ".txt: no City: line in the header";
            return false;
        }
        places.push_back(std::move(place));
    }
    if (places.empty()) {
        error = "places.txt names no place";
        return false;
    }
    return true;
}

bool read_search(const fs::path& folder, std::vector<SearchAnswer>& answers,
                 std::map<std::string, std::string>& pages, std::string& error) {
    for (const char* name : {"city_not_found.html", "server_error.html"}) {
        if (!read_file(folder / name, pages[name], error)) return false;
    }
    std::string index;
    if (!read_file(folder / "answers.txt", index, error)) return false;
    for (const auto& line : index_lines(index)) {
        auto words = split_words(line);
        SearchAnswer answer;
        if (words.size() < 3 || !parse_int(words[words.size() - 2], answer.status) ||
            !is_plain_file_name(words.back())) {
            error = "search/answers.txt: cannot read \"" + line + "\"";
            return false;
        }
        answer.file = words.back();
        std::string query;
        for (std::size_t i = 0; i + 2 < words.size(); ++i) query += words[i] + " ";
        answer.query = normalize_query(query);
        auto known = pages.find(answer.file);
        if (known == pages.end()) {
            if (!read_file(folder / answer.file, pages[answer.file], error)) return false;
            known = pages.find(answer.file);
        }
        answer.body = known->second;
        answers.push_back(std::move(answer));
    }
    return true;
}

bool read_folder_files(const fs::path& folder, std::map<std::string, std::string>& files,
                       std::string& error) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        if (!read_file(entry.path(), files[name], error)) return false;
    }
    if (ec) {
        error = "cannot list " + folder.string();
        return false;
    }
    return true;
}

bool same_city(std::string_view a, std::string_view b) {
    return normalize_query(a) == normalize_query(b);
}

const std::string& file_or_empty(const std::map<std::string, std::string>& files,
                                 const std::string& name) {
    static const std::string empty;
    auto found = files.find(name);
    return found == files.end() ? empty : found->second;
}

}  // namespace

bool SampleLibrary::load(const std::string& folder_name, std::string& error) {
    fs::path folder(folder_name);
    *this = SampleLibrary();
    if (!read_places(folder, places_, error)) return false;
    advisories_.resize(5);
    for (int level = 0; level <= 4; ++level) {
        auto name = "level" + std::to_string(level) + ".txt";
        if (!read_file(folder / "advisories" / name, advisories_[level], error)) return false;
    }
    if (!read_search(folder / "search", search_answers_, search_pages_, error)) return false;
    if (!read_folder_files(folder / "brand", brands_, error)) return false;
    if (brands_.find("default.txt") == brands_.end()) {
        error = "brand/default.txt is missing";
        return false;
    }
    if (!read_folder_files(folder / "pages", pages_, error)) return false;
    for (const char* name : {"page.html", "banner.html", "logo.html", "promo.html"}) {
        if (pages_.find(name) == pages_.end()) {
            error = std::string("pages/") + name + " is missing";
            return false;
        }
    }
    return read_file(folder / "upgrade.txt", upgrade_, error);
}

const Place* SampleLibrary::place_by_key(std::string_view key) const {
    for (const auto& place : places_) {
        if (place.key == key) return &place;
    }
    return nullptr;
}

const Place* SampleLibrary::place_by_zip(std::string_view zip) const {
    if (zip.empty()) return nullptr;
    for (const auto& place : places_) {
        if (place.zip == zip) return &place;
    }
    return nullptr;
}

const Place* SampleLibrary::place_by_city_and_state(std::string_view city,
                                                    std::string_view state) const {
    for (const auto& place : places_) {
        if (!place.state.empty() && to_lower(place.state) == to_lower(state) &&
            same_city(place.city, city)) {
            return &place;
        }
    }
    return nullptr;
}

const Place* SampleLibrary::place_by_wmo(std::string_view wmo) const {
    if (wmo.empty()) return nullptr;
    for (const auto& place : places_) {
        if (place.wmo == wmo) return &place;
    }
    return nullptr;
}

const std::string& SampleLibrary::advisory(int level) const {
    if (level < 0) level = 0;
    if (level > 4) level = 4;
    return advisories_[static_cast<std::size_t>(level)];
}

const SearchAnswer* SampleLibrary::search_answer(std::string_view normalized_query) const {
    for (const auto& answer : search_answers_) {
        if (answer.query == normalized_query) return &answer;
    }
    return nullptr;
}

const std::string& SampleLibrary::search_page(const std::string& name) const {
    return file_or_empty(search_pages_, name);
}

const std::string& SampleLibrary::brand(std::string_view sponsor_code) const {
    std::string name = to_lower(sponsor_code) + ".txt";
    if (is_plain_file_name(name)) {
        auto found = brands_.find(name);
        if (found != brands_.end()) return found->second;
    }
    return brands_.at("default.txt");
}

const std::string& SampleLibrary::page(const std::string& name) const {
    return file_or_empty(pages_, name);
}

}  // namespace nimbrel_service
