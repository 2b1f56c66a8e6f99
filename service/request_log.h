// The record of the requests the sample service has answered, for tests that
// check how often and with what each feed was fetched.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "service/fault_modes.h"

namespace nimbrel_service {

struct ServedRequest {
    long sequence = 0;    // 1 for the first request served
    std::string method;   // "GET", "POST", ...
    std::string target;   // path and query as the client sent them, with the leading '/'
    int status = 0;       // status sent; 0 when the connection was reset
    std::size_t bytes = 0;  // body bytes sent or meant to be sent
    Fault fault = Fault::None;
};

// Safe to use from several threads.
class RequestLog {
public:
    void add(ServedRequest request);
    std::vector<ServedRequest> all() const;
    // Requests whose target (without the leading '/') contains the text.
    int count(std::string_view target_part) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<ServedRequest> requests_;
    long next_sequence_ = 1;
};

}  // namespace nimbrel_service
