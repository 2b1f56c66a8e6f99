// Small text helpers shared by the sample service's readers and builders.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nimbrel_service {

// Lines of a text without their line ends ("\n" or "\r\n"); a last line
// without a line end counts too.
std::vector<std::string> split_lines(std::string_view text);

// Words separated by blanks or tabs.
std::vector<std::string> split_words(std::string_view text);

std::string trim(std::string_view text);
std::string to_lower(std::string_view text);
bool starts_with(std::string_view text, std::string_view prefix);
bool ends_with(std::string_view text, std::string_view suffix);
std::string replace_all(std::string text, std::string_view from, std::string_view to);

// A search or place text in the one form used for comparing: lower case, and
// every run of blanks, '+', ',' and '_' turned into one blank, none at the ends.
// "Copper+Mesa++AZ", "copper_mesa, az" and "Copper Mesa AZ" all compare equal.
std::string normalize_query(std::string_view text);

// Escapes the five HTML special characters, for text shown in a page.
std::string html_escape(std::string_view text);

}  // namespace nimbrel_service
