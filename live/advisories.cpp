#include "live/advisories.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "live/dates.h"
#include "live/feed_text.h"
#include "live/json_read.h"

namespace nimbrel_live {

namespace {

// Events the program's advisory table knows by name (its descriptions), and
// the names the National Weather Service gives the same products today.
struct Named_type {
    const char* event;
    Advisory_type type;
};

constexpr Named_type kNamedTypes[] = {
    {"special weather statement", {"SPE", 1}},
    {"winter weather statement", {"WIN", 1}},
    {"tornado warning", {"TOR", 4}},
    {"tornado watch", {"TOW", 3}},
    {"severe thunderstorm watch", {"SEW", 3}},
    {"flood warning", {"FLO", 4}},
    {"severe weather statement", {"SVR", 3}},
    {"local storm report", {"REP", 1}},
    {"severe thunderstorm warning", {"THU", 4}},
    {"local hurricane statement", {"HUR", 4}},
    {"hurricane local statement", {"HUR", 4}},
    {"dense fog advisory", {"FOG", 2}},
    {"high wind advisory", {"WND", 2}},
    {"wind advisory", {"WND", 2}},
    {"flood watch", {"WAT", 3}},
    {"flood statement", {"WAT", 3}},
    {"heat advisory", {"HEA", 2}},
    {"fire weather advisory", {"FIR", 2}},
    {"small hail", {"HAI", 2}},
    {"big hail", {"BIG", 2}},
    {"lightning", {"LIG", 4}},
    {"deaths or injuries", {"KIL", 4}},
    {"heavy snow", {"SNO", 3}},
    {"tornado", {"TTT", 4}},
    {"flooding", {"FFF", 4}},
    {"wind damage", {"WWW", 4}},
    {"flood watch / flood statement", {"WAT", 3}},
    {"record report", {"REC", 1}},
};

// For an event the table does not name: per level, words of the event and
// the type of that level they are nearest to, tried in order; the last entry
// of a level (no words) is its most general type.
struct Kind {
    int level;
    const char* words;  // '|' between alternatives, lower case
    Advisory_type type;
};

constexpr Kind kKinds[] = {
    {4, "tornado", {"TOR", 4}},
    {4, "thunderstorm|special marine", {"THU", 4}},
    {4, "flood|hydrologic", {"FLO", 4}},
    {4, "hurricane|tropical|typhoon|storm surge", {"HUR", 4}},
    {4, "tsunami", {"FFF", 4}},
    {4, "", {"WWW", 4}},
    {3, "tornado", {"TOW", 3}},
    {3, "thunderstorm", {"SEW", 3}},
    {3, "flood|hydrologic|tsunami|surge", {"WAT", 3}},
    {3, "snow|winter|blizzard|ice|freez|frost|cold|chill", {"SNO", 3}},
    {3, "", {"SVR", 3}},
    {2, "fog|smoke|dust|ash|visibility", {"FOG", 2}},
    {2, "heat", {"HEA", 2}},
    {2, "fire|red flag", {"FIR", 2}},
    {2, "hail", {"HAI", 2}},
    {2, "", {"WND", 2}},
    {1, "snow|winter|ice|freez|frost|cold|chill", {"WIN", 1}},
    {1, "record", {"REC", 1}},
    {1, "report", {"REP", 1}},
    {1, "", {"SPE", 1}},
};

// Lines the program reads as keys wherever they stand: a source's text that
// holds one gets a blank after "Warning", so it reads as the words it is.
constexpr std::string_view kKeys[] = {"WarningType:", "WarningMsg:", "WarningDesc:", "WarningDate:",
                                      "WarningSum:"};

// The program reads an advisory answer in pieces of 259 bytes; lines are
// kept shorter, so none is split.
constexpr std::size_t kLongestLine = 240;
constexpr std::size_t kMostAlerts = 20;
constexpr std::size_t kLongestText = 12 * 1024;

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool holds_any(const std::string& text, const char* words) {
    std::string_view rest(words);
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        const std::string_view word = rest.substr(0, bar);
        if (!word.empty() && text.find(word) != std::string::npos) return true;
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return false;
}

int level_of_last_word(const std::string& event) {
    const std::size_t blank = event.find_last_of(' ');
    const std::string last = blank == std::string::npos ? event : event.substr(blank + 1);
    if (last == "warning") return 4;
    if (last == "watch") return 3;
    if (last == "advisory") return 2;
    return 1;
}

// One line of the answer: single-byte text, no key of the program's in it.
std::string safe_line(std::string_view text, std::size_t most = kLongestLine) {
    std::string line = latin1_line(text, most);
    for (std::string_view key : kKeys) {
        for (std::size_t at = line.find(key); at != std::string::npos; at = line.find(key, at + 1))
            line.insert(at + 7, " ");  // after "Warning"
    }
    return line;
}

// `text` as lines of at most kLongestLine bytes, broken at blanks where a
// line of the source is longer; blank lines kept (the program drops them).
void add_text(std::string& out, std::string_view text) {
    text = text.substr(0, std::min(text.size(), kLongestText));
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line = safe_line(text.substr(0, end), kLongestText);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        while (line.size() > kLongestLine) {
            std::size_t cut = line.rfind(' ', kLongestLine);
            if (cut == std::string::npos || cut == 0) cut = kLongestLine;
            out += line.substr(0, cut) + "\n";
            line.erase(0, cut == kLongestLine ? cut : cut + 1);
        }
        out += line + "\n";
    }
}

std::optional<std::time_t> time_at(const Json& properties, const char* key, int* offset = nullptr) {
    const auto text = text_at(properties, key);
    return text ? read_time_stamp(*text, offset) : std::nullopt;
}

}  // namespace

std::optional<std::vector<Alert>> read_alerts(std::string_view json) {
    const Json document = parse_json(json);
    const Json& features = member(document, "features");
    if (!document.is_object() || !features.is_array()) return std::nullopt;
    std::vector<Alert> alerts;
    for (const Json& feature : features) {
        const Json& p = member(feature, "properties");
        Alert a;
        a.event = trimmed(text_at(p, "event").value_or(""));
        if (a.event.empty()) continue;
        a.headline = text_at(p, "headline").value_or("");
        a.description = text_at(p, "description").value_or("");
        a.instruction = text_at(p, "instruction").value_or("");
        a.effective = time_at(p, "effective", &a.effective_offset_minutes);
        a.expires = time_at(p, "expires");
        a.ends = time_at(p, "ends");
        a.actual = text_at(p, "status").value_or("Actual") == "Actual";
        a.cancel = text_at(p, "messageType").value_or("") == "Cancel";
        alerts.push_back(std::move(a));
    }
    return alerts;
}

Advisory_type advisory_type(std::string_view event) {
    const std::string name = lower(trimmed(event));
    for (const Named_type& named : kNamedTypes)
        if (name == named.event) return named.type;
    const int level = level_of_last_word(name);
    for (const Kind& kind : kKinds) {
        if (kind.level != level) continue;
        if (*kind.words == '\0' || holds_any(name, kind.words)) return kind.type;
    }
    return {"SPE", 1};
}

bool in_force(const Alert& alert, std::time_t now) {
    if (!alert.actual || alert.cancel) return false;
    const std::optional<std::time_t> over = alert.ends ? alert.ends : alert.expires;
    return !over || *over >= now;
}

std::string advisory_date(std::time_t moment, int offset_minutes) {
    const long long local = static_cast<long long>(moment) + offset_minutes * 60LL;
    long long days = local / 86400, seconds = local % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    const Civil_date d = civil_from_days(static_cast<long>(days));
    const int hour = static_cast<int>(seconds / 3600), minute = static_cast<int>(seconds / 60 % 60);
    const int off = offset_minutes < 0 ? -offset_minutes : offset_minutes;
    char text[96];
    std::snprintf(text, sizeof text, "%d:%02d %s UTC%c%02d:%02d on %s %d, %d", (hour + 11) % 12 + 1, minute,
                  hour < 12 ? "AM" : "PM", offset_minutes < 0 ? '-' : '+', off / 60 % 100, off % 60,
                  kMonths[d.month - 1], d.day, d.year);
    return text;
}

std::string no_advisories_text() {
    return "<!-- Advisories for the requested location -->\n"
           "<p>There are no active watches, warnings or advisories for this location.</p>\n";
}

std::string advisory_text(const std::vector<Alert>& alerts, std::time_t now) {
    std::vector<std::pair<Advisory_type, const Alert*>> shown;
    for (const Alert& alert : alerts)
        if (in_force(alert, now) && shown.size() < kMostAlerts) shown.emplace_back(advisory_type(alert.event), &alert);
    if (shown.empty()) return no_advisories_text();
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return a.first.level > b.first.level; });
    std::string out = "<!-- Advisories for the requested location -->\n";
    for (const auto& [type, alert] : shown) {
        out += std::string("WarningType:") + type.code + "\n";
        out += "WarningMsg:\n";
        out += "WarningDesc:" + safe_line(alert->event, 120) + "\n";
        if (alert->effective)
            out += "WarningDate:" + advisory_date(*alert->effective, alert->effective_offset_minutes) + "\n";
        if (!alert->headline.empty()) out += "WarningSum:" + safe_line(alert->headline, 200) + "\n";
        out += "<pre>\n";
        add_text(out, alert->description);
        if (!alert->instruction.empty()) {
            out += "\n";
            add_text(out, alert->instruction);
        }
        out += "</pre>\n<p></p>\n";
    }
    return out;
}

}  // namespace nimbrel_live
