// The sources over HTTPS with libcurl: the User-Agent names the program, its
// version and its address as the services ask; a time-out bounds each
// request; answers beyond a size are cut off and count as failed; only http
// and https are followed, at most three redirects.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "live/upstream.h"

namespace nimbrel_live {

struct CurlSettings {
    std::string user_agent;
    std::chrono::milliseconds connect_timeout{3000};
    std::chrono::milliseconds timeout{4000};  // the whole request
    std::size_t most_bytes = 2 * 1024 * 1024;
};

class CurlUpstream final : public Upstream {
public:
    // Initialises libcurl for the process (once, whatever the number of
    // instances).
    explicit CurlUpstream(CurlSettings settings);
    Fetched get(const std::string& url, const std::string& accept) override;

private:
    CurlSettings settings_;
};

}  // namespace nimbrel_live
