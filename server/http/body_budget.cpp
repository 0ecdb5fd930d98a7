#include "server/http/body_budget.h"

namespace kestrane::backend {

std::optional<Status> BodyBudget::reserve(const std::string& account, size_t bytes) {
    const std::lock_guard lock(mutex_);
    size_t& own = held_by_[account];
    if (own + bytes > for_each_) {
        if (own == 0) held_by_.erase(account);
        return Status::too_many;
    }
    if (held_ + bytes > for_all_) {
        if (own == 0) held_by_.erase(account);
        return Status::unavailable;
    }
    own += bytes;
    held_ += bytes;
    return std::nullopt;
}

void BodyBudget::release(const std::string& account, size_t bytes) {
    const std::lock_guard lock(mutex_);
    const auto found = held_by_.find(account);
    if (found == held_by_.end()) return;
    held_ -= bytes;
    found->second -= bytes;
    if (found->second == 0) held_by_.erase(found);
}

}  // namespace kestrane::backend
