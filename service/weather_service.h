// The sample weather service: a real HTTP server on 127.0.0.1 that answers
// the client program's feed, search, advisory, favourite, brand, version and
// picture addresses from the sample files, with fault modes for tests.
// Tests start it in-process; the nimbrel_service program wraps it for runs.
#pragma once

#include <chrono>
#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "service/shared/answer.h"
#include "service/fault_modes.h"
#include "service/request_log.h"

namespace nimbrel_service {

// The samples folder of the source tree.
std::string default_samples_folder();

struct ServiceOptions {
    std::string samples_folder = default_samples_folder();
    Fault run_fault = Fault::None;  // applied to every request no rule takes
    std::chrono::milliseconds slow_duration{2000};
    std::chrono::milliseconds stall_duration{15000};
    std::size_t oversized_bytes = 10 * 1024 * 1024;
    // "Now" for observation times; the system clock when empty.
    std::function<std::time_t()> clock;
};

class WeatherService {
public:
    explicit WeatherService(ServiceOptions options = {});
    ~WeatherService();  // stops the service
    WeatherService(const WeatherService&) = delete;
    WeatherService& operator=(const WeatherService&) = delete;

    // Reads the samples and listens on 127.0.0.1:`port` (0: a free port).
    // Gives false, with the reason in error(), when the samples cannot be
    // read or the port cannot be had.
    bool start(int port = 0);
    // Ends every connection (stalled and slow ones too) and stops listening.
    void stop();
    int port() const;
    std::string base_url() const;  // "http://127.0.0.1:PORT"
    const std::string& error() const;

    // Fault for every request that no single-request rule takes.
    void set_run_fault(Fault fault);
    // Fault for the next `count` requests whose target (path and query,
    // without the leading '/') contains `target_part`; an empty part matches
    // every request, a count of 0 or less never runs out.
    void add_fault(Fault fault, std::string target_part = {}, int count = 1);
    // Drops every fault rule and the whole-run fault.
    void clear_faults();

    // Advisory level 0 to 4 served for a place (its key in places.txt), or
    // for every place when `place` is empty; -1 goes back to the sample's level.
    void set_advisory_level(int level, const std::string& place = {});
    // The newest version named by the version file; empty: the sample's.
    void set_latest_version(std::string version);
    // Serves `answer` to requests whose target contains `target_part`
    // instead of what the samples give.
    void set_override(std::string target_part, Answer answer);
    void clear_overrides();
    // Clears faults, overrides, advisory levels, the version and the log.
    void reset_controls();

    std::vector<ServedRequest> requests() const;
    int count_requests(std::string_view target_part) const;
    void clear_requests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace nimbrel_service
