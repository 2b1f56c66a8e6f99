// The almanac of the places the program shows, worked out on a thread of its
// own (the archive answers slowly and at length) once per place and day, and
// kept in the gateway's cache folder so that a new run does not ask again:
// the climate (normals and records) once a year, the precipitation to date
// once a day. Files in the folder are named by a hash of the place's
// coordinates, never by anything a request gave.
#pragma once

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "live/almanac.h"
#include "live/place.h"
#include "live/source.h"

namespace nimbrel_live {

class Almanac_keeper {
public:
    // `archive`: the historical archive; `recent`: the forecast API (its past
    // days); `folder`: the cache folder, empty to keep nothing on disk.
    Almanac_keeper(Source& archive, Source& recent, std::string folder);
    ~Almanac_keeper();

    // The almanac lines of `place` for its local date `today`, as far as
    // they are known; when the day's are not, they are asked for on the
    // keeper's thread and this waits at most `wait` for them. No lines while
    // the climate is not known.
    std::vector<std::string> lines(const Place& place, Civil_date today, std::time_t now,
                                   std::chrono::milliseconds wait);

    // The cache file names of a place ("climate-<hash>.txt",
    // "precipitation-<hash>.txt").
    static std::string file_key(const Place& place);

private:
    struct Known {
        std::optional<Climate> climate;
        std::optional<Precipitation> precipitation;
        long precipitation_day = 0;  // the local date it is for, days since 1970
        std::time_t failed_at = 0;   // the last time a source failed for it
        bool queued = false;
        int done = 0;                // jobs that ended
    };
    struct Job {
        std::string key;
        double lat, lon;
        Civil_date today;
        std::time_t now;
    };

    void work();
    void run(const Job& job);
    std::optional<Climate> fetch_climate(const Job& job);
    std::optional<Precipitation> fetch_precipitation(const Job& job);
    std::string path(const std::string& name) const;
    std::optional<std::string> read(const std::string& name) const;
    void write(const std::string& name, const std::string& text) const;

    Source& archive_;
    Source& recent_;
    const std::string folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Known> known_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace nimbrel_live
