// Answers kept per place and source. A kept answer is given while it is
// fresh; once stale the source is asked again, and when that fails the kept
// answer still serves while it is young enough to be worth showing. One
// caller at a time asks the source for a key: the others wait and take what
// it brought, so the program's feeds asking at once cost one request.
#pragma once

#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace nimbrel_live {

struct Ages {
    std::time_t fresh;   // given without asking the source
    std::time_t usable;  // given when asking failed
};

// Kept for the whole run.
constexpr Ages kForTheRun{std::numeric_limits<std::time_t>::max() / 2,
                          std::numeric_limits<std::time_t>::max() / 2};

template <class T>
class Book {
public:
    explicit Book(Ages ages, std::size_t most_keys = 64) : ages_(ages), most_keys_(most_keys) {}

    // The answer for `key`: kept while fresh, else `ask()` (an optional T,
    // none when the source failed), else the kept answer while usable.
    // Nothing when there is none of these.
    template <class Ask>
    std::optional<T> get(const std::string& key, std::time_t now, Ask ask) {
        std::shared_ptr<Entry> e = entry(key);
        std::lock_guard<std::mutex> asking(e->asking);
        if (e->value && now - e->kept_at < ages_.fresh) return e->value;
        if (std::optional<T> fresh = ask()) {
            e->value = std::move(fresh);
            e->kept_at = now;
            return e->value;
        }
        if (e->value && now - e->kept_at < ages_.usable) return e->value;
        return std::nullopt;
    }

    // What is kept for `key` while usable, without asking.
    std::optional<T> kept(const std::string& key, std::time_t now) {
        std::shared_ptr<Entry> e = entry(key);
        std::lock_guard<std::mutex> asking(e->asking);
        if (e->value && now - e->kept_at < ages_.usable) return e->value;
        return std::nullopt;
    }

    // Forgets what is kept for `key` (an answer too large to keep).
    void forget(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.erase(key);
    }

private:
    struct Entry {
        std::mutex asking;
        std::optional<T> value;
        std::time_t kept_at = 0;
        unsigned long long used = 0;
    };

    // The key's entry; beyond `most_keys_` the least recently used one goes.
    std::shared_ptr<Entry> entry(const std::string& key) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& e = entries_[key];
        if (!e) e = std::make_shared<Entry>();
        e->used = ++uses_;
        if (entries_.size() > most_keys_) drop_least_used();
        return e;
    }

    void drop_least_used() {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second->used < oldest->second->used) oldest = it;
        entries_.erase(oldest);
    }

    const Ages ages_;
    const std::size_t most_keys_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    unsigned long long uses_ = 0;
};

}  // namespace nimbrel_live
