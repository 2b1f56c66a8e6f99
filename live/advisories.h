// A place's advisories from the National Weather Service's alerts API
// (GET /alerts/active?point=<lat>,<lon>, GeoJSON): an object whose
// "features" array holds one feature per alert, each with "properties":
// "event" (the alert's type, e.g. "Tornado Warning"), "headline",
// "description", "instruction" (null when none), the times "effective",
// "expires" and "ends" (ISO 8601 with an offset; "ends" null when open),
// "status" ("Actual", "Exercise", "System", "Test", "Draft") and
// "messageType" ("Alert", "Update", "Cancel"). Written as the advisory
// answer the program reads: one "WarningType:" entry per alert in force.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nimbrel_live {

struct Alert {
    std::string event, headline, description, instruction;  // UTF-8, as sent
    std::optional<std::time_t> effective, expires, ends;
    int effective_offset_minutes = 0;  // the offset "effective" was written with
    bool actual = true;                // "status" is "Actual"
    bool cancel = false;               // "messageType" is "Cancel"
};

// The alerts of an answer, in the answer's order; nothing when the text is
// no JSON object with a "features" array. Features without an event are left
// out.
std::optional<std::vector<Alert>> read_alerts(std::string_view json);

// An advisory type of the program's table: its code and severity level.
struct Advisory_type {
    const char* code;
    int level;  // 1 statement to 4 warning
};

// The type an event counts as. An event the table names (its description,
// or the name the National Weather Service gives the same product: "Wind
// Advisory", "Hurricane Local Statement") is that type. Any other event
// counts at the level its last word implies (Warning 4, Watch 3, Advisory 2,
// Statement 1; any other word 1), with the table's type of that level
// nearest in kind ("Flash Flood Warning" as "Flood Warning", "Winter Storm
// Watch" as "Heavy Snow"), or the level's most general type.
Advisory_type advisory_type(std::string_view event);

// An alert in force at `now`: actual, not a cancellation, and not over (its
// "ends", or without one its "expires", not before `now`).
bool in_force(const Alert& alert, std::time_t now);

// The advisory answer: for each alert in force, the highest levels first
// (the program names the first in its status strip), "WarningType:" with the
// type's code, "WarningMsg:", "WarningDesc:" with the event, "WarningDate:"
// with the effective time, "WarningSum:" with the headline, then the
// description and the instructions between "<pre>" and "</pre>". Without an
// alert in force, the answer the program shows as "No Advisories". No text
// from the source can start an entry or a labelled line of its own.
std::string advisory_text(const std::vector<Alert>& alerts, std::time_t now);

// The answer without advisories (also for places the service does not cover).
std::string no_advisories_text();

// "3:52 PM UTC-05:00 on June 11, 2024": the time as written with its offset.
std::string advisory_date(std::time_t moment, int offset_minutes);

}  // namespace nimbrel_live
