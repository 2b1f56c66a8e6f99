// The gateway's way to the public sources: one GET of an address and what
// came of it, sorted into what the gateway acts on.
#pragma once

#include <string>

namespace nimbrel_live {

struct Fetched {
    enum class Outcome {
        Answer,     // a status the source means (2xx, 404): `body` holds the answer
        Throttled,  // 429 or 5xx: the source asks to be left alone for a while
        Failed,     // no answer, a time-out, an answer too large, or another status
    };
    Outcome outcome = Outcome::Failed;
    long status = 0;
    std::string body;
    long retry_after_seconds = 0;  // from a Retry-After header; 0 when none
};

class Upstream {
public:
    virtual ~Upstream() = default;
    // GET of `url` with `accept` as the Accept header. Never throws.
    virtual Fetched get(const std::string& url, const std::string& accept) = 0;
};

// How every status is sorted.
Fetched::Outcome outcome_of_status(long status);

}  // namespace nimbrel_live
