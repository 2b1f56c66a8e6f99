#include "service/fault_modes.h"

#include <utility>

namespace nimbrel_service {

namespace {

struct FaultSpelling {
    std::string_view name;
    Fault fault;
};

// The first spelling of each fault is its name.
constexpr FaultSpelling kSpellings[] = {
    {"none", Fault::None},           {"slow", Fault::Slow},
    {"stall", Fault::Stall},         {"stalled", Fault::Stall},
    {"truncated", Fault::Truncated}, {"empty", Fault::Empty},
    {"oversized", Fault::Oversized}, {"garbage", Fault::Garbage},
    {"binary", Fault::Garbage},      {"reset", Fault::Reset},
    {"broken", Fault::Broken},
    {"error", Fault::ServerError},   {"server-error", Fault::ServerError},
    {"server_error", Fault::ServerError},
};

}  // namespace

const char* fault_name(Fault fault) {
    for (const auto& spelling : kSpellings) {
        if (spelling.fault == fault) return spelling.name.data();
    }
    return "none";
}

std::optional<Fault> fault_from_name(std::string_view name) {
    for (const auto& spelling : kSpellings) {
        if (spelling.name == name) return spelling.fault;
    }
    return std::nullopt;
}

std::string_view target_without_slash(std::string_view target) {
    while (!target.empty() && target.front() == '/') target.remove_prefix(1);
    return target;
}

void FaultBook::set_run_fault(Fault fault) {
    std::lock_guard<std::mutex> lock(mutex_);
    run_fault_ = fault;
}

Fault FaultBook::run_fault() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return run_fault_;
}

void FaultBook::add_rule(Fault fault, std::string target_part, int count) {
    std::string part(target_without_slash(target_part));
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.push_back(Rule{fault, std::move(part), count});
}

void FaultBook::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    rules_.clear();
    run_fault_ = Fault::None;
}

Fault FaultBook::take(std::string_view target) {
    std::string_view bare = target_without_slash(target);
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto rule = rules_.begin(); rule != rules_.end(); ++rule) {
        if (bare.find(rule->target_part) == std::string_view::npos) continue;
        Fault fault = rule->fault;
        if (rule->remaining > 0 && --rule->remaining == 0) rules_.erase(rule);
        return fault;
    }
    return run_fault_;
}

}  // namespace nimbrel_service
