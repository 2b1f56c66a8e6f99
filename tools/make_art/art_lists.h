#pragma once
// The art lists in resources/art: which pictures exist and what they hold.
#include <string>
#include <vector>

struct Art_line {
    std::string name;                // the file name without its extension
    std::vector<std::string> words;  // the rest of the line, split at blanks
};

// Reads a list: blank lines and lines starting with '#' are skipped; every
// other line is a name and then words separated by blanks. A name must be a
// plain lower-case file name (letters, digits, '_'), so it can never reach
// outside the folder it is written to, and may appear only once. False, with
// the reason in `error`, for an unreadable file or a bad or repeated name.
bool Read_art_list(const std::string& path, std::vector<Art_line>& lines, std::string& error);
