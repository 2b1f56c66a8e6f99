// A server's "stop now" flag, which waits and trickles check so that a
// stop never waits for a stalled or slow answer to run its course.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace nimbrel_service {

class StopSignal {
public:
    void raise();
    void reset();
    bool raised() const { return raised_.load(); }
    // Waits for the duration; gives false at once when the signal is raised.
    bool wait_for(std::chrono::milliseconds duration);

private:
    std::atomic<bool> raised_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace nimbrel_service
