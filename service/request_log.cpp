#include "service/request_log.h"

#include <utility>

namespace nimbrel_service {

void RequestLog::add(ServedRequest request) {
    std::lock_guard<std::mutex> lock(mutex_);
    request.sequence = next_sequence_++;
    requests_.push_back(std::move(request));
}

std::vector<ServedRequest> RequestLog::all() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

int RequestLog::count(std::string_view target_part) const {
    std::string_view part = target_without_slash(target_part);
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const auto& request : requests_) {
        if (target_without_slash(request.target).find(part) != std::string_view::npos) ++n;
    }
    return n;
}

void RequestLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    requests_.clear();
}

}  // namespace nimbrel_service
