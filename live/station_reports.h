// Airport reports by station id, for the favourites: every report the
// gateway receives (a home's box, an airport's own) is kept by its id, so a
// favourite near home costs no request of its own; the ids that are not kept
// fresh are asked together, one request for all the favourites that ask
// within a short while (the program asks for all its favourites at once),
// after any box under way has come in.
#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "live/book.h"
#include "live/report.h"

namespace nimbrel_live {

class Station_reports {
public:
    // `gather`: how long the first favourite waits for the others' ids.
    Station_reports(Ages ages, std::chrono::milliseconds gather);

    // Keeps every report of an answer, received at `at`.
    void keep(const std::vector<Report>& reports, std::time_t at);

    // A box of reports is being asked for, and has come in (or failed).
    void box_started();
    void box_ended();

    // Asks the reports of several ids in one request: the reports, or
    // nothing when the source failed.
    using Ask = std::function<std::optional<std::vector<Report>>(const std::vector<std::string>& ids)>;

    // The report of `id`: kept while fresh; else asked (with the other ids
    // asked meanwhile); else the kept one while usable. The inner value is
    // empty when the source answered without a report of the id; nothing
    // when it could not be asked and none is kept.
    std::optional<std::optional<Report>> get(const std::string& id, std::time_t now, const Ask& ask);

private:
    struct Entry {
        std::optional<Report> report;
        std::time_t kept_at = 0;
        bool absent = false;   // the last answer that was asked for it had none
        int resolved = 0;      // rounds that asked for it and ended
    };

    bool fresh(const Entry& e, std::time_t now) const;
    void run_round(std::time_t now, const Ask& ask, std::unique_lock<std::mutex>& lock);

    const Ages ages_;
    const std::chrono::milliseconds gather_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Entry> entries_;
    std::set<std::string> pending_;
    bool gathering_ = false;
    int boxes_in_flight_ = 0;
};

}  // namespace nimbrel_live
