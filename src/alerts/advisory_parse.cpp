#include "alerts/advisory_parse.h"

#include <cstring>

#include "alerts/advisory_types.h"
#include "base/text_values.h"

namespace {

constexpr std::string_view Type_key = "WarningType:";
constexpr std::string_view Append_more = ",...";

// The next piece of `rest` (see Warning_piece_max), cut at a NUL byte.
std::string_view Next_piece(std::string_view rest, std::size_t& used) {
    std::size_t window = rest.size() < Warning_piece_max ? rest.size() : Warning_piece_max;
    const void* end = std::memchr(rest.data(), '\n', window);
    used = end ? static_cast<std::size_t>(static_cast<const char*>(end) - rest.data()) + 1 : window;
    std::string_view piece = rest.substr(0, used);
    if (const void* nul = std::memchr(piece.data(), '\0', piece.size()))
        piece = piece.substr(0, static_cast<const char*>(nul) - piece.data());
    return piece;
}

std::string_view Without_line_end(std::string_view s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

void Add_line(Advisory_parse& out, std::string_view line) {
    if (out.text.size() + line.size() + 1 > Warning_text_max) return;
    out.text.append(line);
    out.text.push_back('\n');
}

void Count_type(Advisory_parse& out, std::string_view line) {
    const Warning_type* type = Find_warning_type(line);
    if (!type) return;
    if (type->level > out.Warning_flag) out.Warning_flag = type->level;
    if (out.Warning_description.empty())
        out.Warning_description = type->description;
    else if (out.Warning_description.size() + Append_more.size() <= 79)
        out.Warning_description.append(Append_more);
}

struct Labelled_part {
    std::string_view key;
    const char* caption;
};

constexpr Labelled_part Labelled_parts[] = {
    {"WarningDesc:", "Warning Description: "},
    {"WarningDate:", "Warning Date: "},
    {"WarningSum:", "Warning Summary: "},
};

// A labelled part: the key's length is cut from the front of the line (the key
// starts the line in every answer the service gives); what remains is shown
// with its caption unless it is shorter than 3 bytes (line end included).
bool Add_labelled(Advisory_parse& out, std::string_view line) {
    for (const Labelled_part& part : Labelled_parts) {
        if (!Contains(line, part.key)) continue;
        std::string_view rest =
            line.substr(part.key.size() < line.size() ? part.key.size() : line.size());
        if (rest.size() >= 3)
            Add_line(out, std::string(part.caption) + std::string(Without_line_end(rest)));
        return true;
    }
    return false;
}

void Shown_line(Advisory_parse& out, std::string_view line) {
    if (line.size() <= 2) return;
    if (Contains(line, "WarningMsg:")) {
        Add_line(out, "Warning Message:");
        return;
    }
    if (Contains(line, "<p></p>")) return;
    if (Add_labelled(out, line)) return;
    if (Contains(line, "</pre>") || Contains(line, "<pre>") || Contains(line, "<!--")) return;
    Add_line(out, Trim(line));
}

}  // namespace

bool Has_warning_type(std::string_view body) { return Contains(body, Type_key); }

Advisory_parse Process_warning_text(std::string_view body) {
    Advisory_parse out;
    bool started = false;
    std::size_t pos = 0;
    while (pos < body.size()) {
        std::size_t used = 0;
        const std::string_view line = Next_piece(body.substr(pos), used);
        pos += used;
        if (Contains(line, Type_key)) {
            Count_type(out, line);
            started = true;
            continue;
        }
        if (started) Shown_line(out, line);
    }
    return out;
}

Advisory_parse No_advisories() {
    Advisory_parse out;
    out.Warning_description = "No Advisories";
    out.text = "No Advisories\n";
    return out;
}
