#pragma once
// Reading an advisory answer: the highest severity level among its advisories,
// the one-line description for the status strip, and the advisory texts for
// the local advisories view.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.h"

// The parser reads the answer in pieces of at most this many bytes: a piece
// runs up to and including its line end, and a longer line is read in pieces,
// each counted as a line of its own.
constexpr std::size_t Warning_piece_max = 259;
// The local advisories text keeps at most this many bytes; later lines of a
// huge answer are dropped (level and description still count every line).
constexpr std::size_t Warning_text_max = 256 * 1024;

struct Advisory_parse {
    int Warning_flag = 0;          // highest level, 0 none to 4
    Text<80> Warning_description;  // at most 79 characters
    std::string text;              // lines for the text box, each ending in "\n"
};

// Parses the whole advisory answer `body`. Every "WarningType:" line counts
// with the first code of the type table it contains: it may raise the level,
// and names the description (the first known type) or appends ",..." (each
// further one, while it fits in 79 characters). Nothing before the first
// "WarningType:" line is shown; markup lines, empty paragraphs and lines of 2
// bytes or fewer are dropped; labelled parts get their captions.
Advisory_parse Process_warning_text(std::string_view body);

// What an answer without any advisory shows: level 0 and "No Advisories" as
// both the description and the text.
Advisory_parse No_advisories();

// True when the answer holds advisories ("WarningType:" anywhere in it).
bool Has_warning_type(std::string_view body);
