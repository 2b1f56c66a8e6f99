// Turns an answer into what actually goes over the wire under a fault mode.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include <httplib.h>

#include "service/shared/answer.h"
#include "service/fault_modes.h"
#include "service/shared/stop_signal.h"

namespace nimbrel_service {

struct FaultSettings {
    std::chrono::milliseconds slow_duration{2000};
    std::chrono::milliseconds stall_duration{15000};
    std::size_t oversized_bytes = 10 * 1024 * 1024;
    std::string server_error_page;  // body of the "server error" fault
};

// What the client is sent: the status (0 for a reset) and the body bytes.
struct Delivery {
    int status = 0;
    std::size_t bytes = 0;
};

// Puts the answer into the response as the fault asks. Called on the
// request's handler thread: a stall waits here (ending early when `stop` is
// raised), a reset marks the connection being answered.
Delivery deliver(Answer answer, Fault fault, const FaultSettings& settings, StopSignal& stop,
                 httplib::Response& response);

// 64 KiB of repeatable random bytes with NUL bytes, line ends and bytes
// above 127 among them.
std::string garbage_bytes();

}  // namespace nimbrel_service
