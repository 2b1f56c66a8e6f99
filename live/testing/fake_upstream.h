// A stand-in for the gateway's four public sources on 127.0.0.1, answering
// from the recorded answers in live/recorded/, with faults for tests: the
// geocoding search (/v1/search), the airport reports (/api/data/metar), the
// forecast (/v1/forecast) and the radar points (/points/...). Report times
// move forward by the time since the answers were recorded.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace nimbrel_live_testing {

std::string default_recorded_folder();

// The moment the recorded answers were captured (2024-06-11 21:00 UTC).
constexpr std::time_t kRecordedAt = 1718139600;

enum class Fault {
    None,
    ServerError,  // 500 with an error page
    Throttled,    // 429 with "Retry-After: 120"
    Stall,        // no answer for the stall time (past the gateway's time-out)
    Garbage,      // 200 with 64 KiB of bytes that are no JSON
    Huge,         // 200 with a JSON array 10 MB long
    Empty,        // 200 with no body
};

class FakeUpstream {
public:
    // `clock` gives "now" for the report times; the system clock when empty.
    explicit FakeUpstream(std::string recorded_folder = default_recorded_folder(),
                          std::function<std::time_t()> clock = {});
    ~FakeUpstream();

    bool start(int port = 0);  // 127.0.0.1; false when the port cannot be had
    void stop();
    int port() const;
    std::string base_url() const;  // "http://127.0.0.1:PORT"

    // `source`: "geocoding", "reports", "forecast", "points", or empty for all.
    // A fault for the next `count` requests of the source (0: until cleared).
    void set_fault(const std::string& source, Fault fault, int count = 0);
    // Serves `body` with `status` for every request of the source instead of
    // the recorded answers.
    void set_answer(const std::string& source, std::string body, int status = 200);
    void clear();  // faults and set answers
    void set_stall_ms(int ms);

    // Requests each source received.
    int requests(const std::string& source) const;
    int total_requests() const;
    // The last User-Agent header received.
    std::string last_user_agent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nimbrel_live_testing
