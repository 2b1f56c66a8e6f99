/*
 * Parses the version file's text in two steps: First_line cuts out the line, then Field picks
 * single words from it. For example, "name,1.25,page" gives the version 1.25 and the address
 * "page".
 */
#include "links/version_file.h"

#include <cmath>

#include "base/text_values.h"

namespace {

constexpr std::size_t Max_line = 199;

std::string_view First_line(std::string_view text) {
    // The explicit length 2 makes the zero byte a terminator as well; as a plain C string the set
    // would end before it. When neither is found, the whole text is the line.
    const std::size_t end = text.find_first_of("\n\0", 0, 2);
    std::string_view line = text.substr(0, end);
    return line.substr(0, Max_line);
}

// Field `number` (1 based) of the line, as its first word; "" when the line
// has fewer fields.
std::string_view Field(std::string_view line, int number) {
    // Drops one field and its comma per turn, so empty fields still count: in "a,,c" field 2 is ""
    // and field 3 is "c".
    for (int i = 1; i < number; ++i) {
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) return {};
        line.remove_prefix(comma + 1);
    }
    line = line.substr(0, line.find(','));
    std::string_view word;
    First_word(line, word);
    return word;
}

}  // namespace

Version_file Read_version_file(std::string_view text) {
    Version_file file;
    // Only empty text counts as having no line. Text that starts with a line break still sets
    // has_line, with latest 0 and an empty address.
    if (text.empty()) return file;
    const std::string_view line = First_line(text);
    file.has_line = true;
    const Decimal_read version = Read_decimal(Field(line, 2));
    if (version.kind == Decimal_read::Finite) file.latest = static_cast<float>(version.value);
    file.url = std::string(Field(line, 3));
    return file;
}

bool Newer_version(float latest, float last_version) {
    // Infinity is ruled out first, as it would compare greater than every finite version.
    return std::isfinite(latest) && latest > last_version;
}
