// The ways the sample service can misbehave on purpose, and the book of which
// requests get which misbehaviour.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nimbrel_service {

enum class Fault {
    None,
    Slow,         // the body trickles out over the slow duration (2 s by default)
    Stall,        // nothing is sent for the stall duration (15 s by default), then the answer
    Truncated,    // the headers promise the whole body, half of it comes, then the connection closes
    Empty,        // status 200 with an empty body
    Oversized,    // the answer repeated to the oversized length (10 MB by default)
    Garbage,      // 64 KiB of random bytes, NUL bytes included
    Reset,        // the connection is reset before any byte of the answer
    Broken,       // the headers promise the whole body, its first line comes, then a reset
    ServerError,  // status 500 with the "Internal Server Error" page
};

// Names as used on the command line and by the control endpoint: "none",
// "slow", "stall", "truncated", "empty", "oversized", "garbage", "reset",
// "broken", "error". A few spellings more are accepted ("stalled", "server-error").
const char* fault_name(Fault fault);
std::optional<Fault> fault_from_name(std::string_view name);

// Which fault a request gets. Rules added for single requests come first, in
// the order added: a rule applies to a request whose target (path and query,
// without the leading '/') contains the rule's text, and is used up after
// its count of requests (a count of 0 or less never runs out). A request that
// no rule takes gets the whole-run fault. Safe to use from several threads.
class FaultBook {
public:
    void set_run_fault(Fault fault);
    Fault run_fault() const;
    void add_rule(Fault fault, std::string target_part, int count);
    // Drops every rule and sets the whole-run fault back to none.
    void clear();
    // The fault for a request with this target; uses up one of the rule's count.
    Fault take(std::string_view target);

private:
    struct Rule {
        Fault fault;
        std::string target_part;
        int remaining;  // 0 or less: never runs out
    };
    mutable std::mutex mutex_;
    std::vector<Rule> rules_;
    Fault run_fault_ = Fault::None;
};

// A target without its leading '/', as rules and overrides compare it.
std::string_view target_without_slash(std::string_view target);

}  // namespace nimbrel_service
