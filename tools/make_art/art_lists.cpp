/*
 * Reads an art list line by line into names and words, stopping at the first bad or repeated name;
 * entries read before it stay in the caller's vector.
 */
#include "art_lists.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

bool Plain_name(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool Read_art_list(const std::string& path, std::vector<Art_line>& lines, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::set<std::string> seen;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counts skipped lines too, so the number in an error matches the file.
        ++number;
        std::istringstream words(text);
        Art_line line;
        // Only a '#' that begins the first word marks a comment; later ones are ordinary words.
        if (!(words >> line.name) || line.name[0] == '#') continue;
        // The name is checked first, so a bad one never enters the set.
        if (!Plain_name(line.name) || !seen.insert(line.name).second) {
            error = path + ":" + std::to_string(number) + ": bad or repeated name \"" +
                    line.name + "\"";
            return false;
        }
        for (std::string w; words >> w;) line.words.push_back(w);
        lines.push_back(std::move(line));
    }
    return true;
}
