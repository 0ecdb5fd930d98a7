/*
 * Checks and books each reservation in one step under the mutex, against the counts for the
 * account and for all.
 */
#include "server/http/body_budget.h"

#include <algorithm>

namespace kestrane::backend {

std::optional<Status> BodyBudget::reserve(const std::string& account, size_t bytes) {
    const std::lock_guard lock(mutex_);
    size_t& own = held_by_[account];
    // With 128 MiB for all and 8 for each, the share drops to 4 once 64 are held.
    const size_t share = held_ < for_all_ / 2 ? for_each_ : std::min(for_each_, for_all_ / kShares);
    if (own + bytes > share) {
        // The lookup made an entry; a refusal leaves no empty one behind.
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
