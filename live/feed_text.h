// Texts from the sources made fit for one feed line. A source's text must
// never change what the program reads from the feed: no line ends, no
// colons that would start another key, no phrase that the program takes for
// an error page or a search list, no line long enough to be read in pieces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace nimbrel_live {

// UTF-8 `text` as the feed's single-byte text (Latin-1; characters beyond it
// become '?'); control characters, ':' and '=' become blanks, runs of blanks
// one blank, none at the ends; cut to `most` bytes. A text that holds one of
// the phrases the program reads as an error page gives an empty text.
std::string feed_text(std::string_view text, std::size_t most = 60);

// UTF-8 `text` as one line of single-byte text (as feed_text), control characters as blanks, cut to `most` bytes; for
// free text such as an advisory's, where colons and equals signs are words.
std::string latin1_line(std::string_view text, std::size_t most);

// A station id as the feed may carry it: letters and digits only, at most
// `most` of them; anything else in `text` is left out.
std::string station_id(std::string_view text, std::size_t most = 12);

// One word of a feed line that also goes into an address: letters, digits,
// '_' and '-' only (at most `most`); anything else in `text` is left out.
std::string feed_word(std::string_view text, std::size_t most = 19);

}  // namespace nimbrel_live
