#include "live/source.h"

#include <algorithm>

namespace nimbrel_live {

namespace {

constexpr std::time_t kFirstBackOff = 60;
constexpr std::time_t kLongestBackOff = 30 * 60;
constexpr long kLongestRetryAfter = 3600;

}  // namespace

Source::Source(std::string base, std::string accept, Upstream& upstream)
    : base_(std::move(base)), accept_(std::move(accept)), upstream_(upstream) {
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

std::time_t Source::back_off_seconds(int failures, long retry_after_seconds) {
    std::time_t wait = kFirstBackOff;
    for (int i = 1; i < failures && wait < kLongestBackOff; ++i) wait *= 2;
    wait = std::min(wait, kLongestBackOff);
    const std::time_t asked = std::min(std::max(retry_after_seconds, 0L), kLongestRetryAfter);
    return std::max(wait, asked);
}

Fetched Source::get(const std::string& path, std::time_t now) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (now < quiet_until_) return Fetched{};
        ++requests_;
    }
    Fetched fetched = upstream_.get(base_ + path, accept_);
    if (fetched.outcome != Fetched::Outcome::Answer) {
        failed(now, fetched.retry_after_seconds);
    } else {
        std::lock_guard<std::mutex> lock(mutex_);
        failures_ = 0;
    }
    return fetched;
}

void Source::unreadable(std::time_t now) { failed(now, 0); }

void Source::failed(std::time_t now, long retry_after_seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++failures_;
    quiet_until_ = now + back_off_seconds(failures_, retry_after_seconds);
}

int Source::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::time_t Source::quiet_until() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return quiet_until_;
}

}  // namespace nimbrel_live
