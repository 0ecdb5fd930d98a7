#include "server/http/answer_times.h"

#include <algorithm>

namespace kestrane::backend {

namespace {

/// Paths are the clients' to choose; past this many the times are learned afresh rather than kept for them all.
constexpr size_t kMostPaths = 1024;

}  // namespace

bool AnswerTimes::is_quick(const std::string& path, Duration quick) const {
    const std::lock_guard lock(mutex_);
    const auto found = latest_.find(path);
    if (found == latest_.end()) return false;
    return *std::max_element(found->second.times.begin(), found->second.times.end()) <= quick;
}

void AnswerTimes::add(const std::string& path, Duration took) {
    const std::lock_guard lock(mutex_);
    if (latest_.size() >= kMostPaths && !latest_.contains(path)) latest_.clear();
    Latest& latest = latest_[path];
    latest.times[latest.next] = took;
    latest.next = (latest.next + 1) % latest.times.size();
}

}  // namespace kestrane::backend
