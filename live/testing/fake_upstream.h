// A stand-in for the gateway's public sources on 127.0.0.1, answering from
// the recorded answers in live/recorded/, with faults for tests: the
// geocoding search (/v1/search), the airport reports (/api/data/metar), the
// forecast (/v1/forecast), the radar points (/points/...), the advisories
// (/alerts/active), the almanac's daily values (/v1/archive, and the
// forecast's past days), and the pictures (any path ending in .gif, .png or
// .jpg). Report and advisory times move forward by the time since the
// answers were recorded. The almanac's daily values are made up by a formula
// for each recorded place and any dates asked for (a recording of eighty
// years would be large); the pictures are drawn, naming what was asked.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nimbrel_live_testing {

std::string default_recorded_folder();

// The moment the recorded answers were captured (2024-06-11 21:00 UTC).
constexpr std::time_t kRecordedAt = 1718139600;

// The made-up daily values of the almanac at a recorded place (as
// places.txt names it) on a date: highest and lowest temperature (degrees C)
// and precipitation (mm).
struct Made_up_day {
    double high_c, low_c, precipitation_mm;
};
Made_up_day made_up_day(const std::string& place, int year, int month, int day);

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

    // `source`: "geocoding", "reports", "forecast", "points", "alerts",
    // "almanac", "pictures", or empty for all.
    // A fault for the next `count` requests of the source (0: until cleared).
    void set_fault(const std::string& source, Fault fault, int count = 0);
    // Serves `body` with `status` for every request of the source instead of
    // the recorded answers.
    void set_answer(const std::string& source, std::string body, int status = 200);
    void clear();  // faults and set answers
    void set_stall_ms(int ms);

    // Requests each source received.
    int requests(const std::string& source) const;
    // The path and query of every request a source received, in order.
    std::vector<std::string> asked(const std::string& source) const;
    int total_requests() const;
    // The last User-Agent header received.
    std::string last_user_agent() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nimbrel_live_testing
