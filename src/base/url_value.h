#pragma once
// Values put into the addresses the program requests (places, search texts,
// the sponsor code) come from users, settings files and feeds. Each one is
// percent-encoded on its own, so that no byte of it can end the path, start a
// query or a fragment, add a parameter or break the request line.
#include <string>
#include <string_view>

// The text as UTF-8: text that already is valid UTF-8 stays as it is (what
// the user typed); any other text is read as Latin-1, as feed and settings
// texts are stored, so "Z\xFCrich" becomes "Zürich".
std::string Text_as_utf8(std::string_view text);

// The first `count` characters of `text`: whole UTF-8 characters when the
// text is valid UTF-8, else bytes (each a Latin-1 character), so a cut never
// splits a character.
std::string_view First_characters(std::string_view text, std::size_t count);

// The text as UTF-8 with every byte that is not an unreserved URL character
// (letters, digits, "-", ".", "_", "~") written as "%XX".
std::string Url_value(std::string_view text);

// As Url_value, except that "+" stays "+": a search text holds "+" where the
// user put blanks and commas, and the service reads each as a separator.
std::string Url_search_value(std::string_view text);

// Bytes that cannot stand in an HTTP request line (controls, blanks, bytes
// above 0x7E) percent-encoded; everything else as it is. For a path whose
// values are already encoded.
std::string Request_safe(std::string_view text);
