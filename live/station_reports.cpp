#include "live/station_reports.h"

#include <thread>

namespace nimbrel_live {

namespace {

// A favourite waits at most this long for a box under way, and for the
// round that asks for its id.
constexpr std::chrono::seconds kLongestBoxWait{8};
constexpr std::chrono::seconds kLongestRoundWait{30};
// Beyond this many ids, those no longer usable are forgotten.
constexpr std::size_t kMostIds = 1000;

}  // namespace

Station_reports::Station_reports(Ages ages, std::chrono::milliseconds gather) : ages_(ages), gather_(gather) {}

bool Station_reports::fresh(const Entry& e, std::time_t now) const {
    return (e.report || e.absent) && now - e.kept_at < ages_.fresh;
}

void Station_reports::keep(const std::vector<Report>& reports, std::time_t at) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Report& r : reports) {
        Entry& e = entries_[r.id];
        if (at < e.kept_at) continue;
        e.report = r;
        e.kept_at = at;
        e.absent = false;
    }
    if (entries_.size() <= kMostIds) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const bool old = at - it->second.kept_at >= ages_.usable && !pending_.count(it->first);
        it = old ? entries_.erase(it) : std::next(it);
    }
}

void Station_reports::box_started() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++boxes_in_flight_;
}

void Station_reports::box_ended() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        --boxes_in_flight_;
    }
    changed_.notify_all();
}

void Station_reports::run_round(std::time_t now, const Ask& ask, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::this_thread::sleep_for(gather_);
    lock.lock();
    changed_.wait_for(lock, kLongestBoxWait, [this] { return boxes_in_flight_ == 0; });
    gathering_ = false;
    const std::set<std::string> taken = std::move(pending_);
    pending_.clear();
    std::vector<std::string> ids;
    for (const std::string& id : taken)
        if (!fresh(entries_[id], now)) ids.push_back(id);
    if (!ids.empty()) {
        lock.unlock();
        const std::optional<std::vector<Report>> got = ask(ids);
        lock.lock();
        if (got) {
            std::set<std::string> found;
            for (const Report& r : *got) {
                Entry& e = entries_[r.id];
                e.report = r;
                e.kept_at = now;
                e.absent = false;
                found.insert(r.id);
            }
            for (const std::string& id : ids) {
                if (found.count(id)) continue;
                Entry& e = entries_[id];
                e.report.reset();
                e.absent = true;
                e.kept_at = now;
            }
        }
    }
    for (const std::string& id : taken) ++entries_[id].resolved;
    changed_.notify_all();
}

std::optional<std::optional<Report>> Station_reports::get(const std::string& id, std::time_t now, const Ask& ask) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!fresh(entries_[id], now)) {
        const int before = entries_[id].resolved;
        pending_.insert(id);
        if (!gathering_) {
            gathering_ = true;
            run_round(now, ask, lock);
        } else {
            changed_.wait_for(lock, kLongestRoundWait, [&] { return entries_[id].resolved > before; });
        }
    }
    const Entry& e = entries_[id];
    if (e.absent && now - e.kept_at < ages_.usable) return std::optional<Report>();
    if (e.report && now - e.kept_at < ages_.usable) return e.report;
    return std::nullopt;
}

}  // namespace nimbrel_live
