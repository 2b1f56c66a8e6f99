// One public source (its base address) as the gateway asks it: every request
// counted, and after a failure no request until its back-off has passed, so a
// source that is down or busy is not asked again at every refresh.
#pragma once

#include <ctime>
#include <mutex>
#include <string>

#include "live/upstream.h"

namespace nimbrel_live {

class Source {
public:
    Source(std::string base, std::string accept, Upstream& upstream);

    // The answer to base + `path` (path and query, starting with '/'); a
    // Failed outcome without any request while the source is backing off.
    Fetched get(const std::string& path, std::time_t now);

    // An answer came but could not be read: it counts as a failure.
    void unreadable(std::time_t now);

    int requests() const;
    std::time_t quiet_until() const;

    // Back-off after the n-th failure in a row: 60 s, doubled each time, at
    // most 30 minutes; a longer Retry-After (at most an hour) wins.
    static std::time_t back_off_seconds(int failures, long retry_after_seconds);

private:
    void failed(std::time_t now, long retry_after_seconds);

    std::string base_, accept_;
    Upstream& upstream_;
    mutable std::mutex mutex_;
    int requests_ = 0;
    int failures_ = 0;
    std::time_t quiet_until_ = 0;
};

}  // namespace nimbrel_live
