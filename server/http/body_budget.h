// How much of request bodies the server may hold at once, in all and for each account; the same for large answers
// held whole, by client address.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/http/message.h"

namespace kestrane::backend {

/// An account may hold its own limit while less than half of the whole is held, and its fair share beyond that, a
/// 32nd of the whole: so a few accounts that hold bodies back can fill no more than half of it, and many only with
/// a share each, which leaves room for the others.
class BodyBudget {
public:
    static constexpr size_t kShares = 32;

    BodyBudget(size_t for_all, size_t for_each_account) : for_all_(for_all), for_each_(for_each_account) {}

    /// Sets the bytes aside, or says why not: 429 for the account's share, 503 for the server's.
    std::optional<Status> reserve(const std::string& account, size_t bytes);
    /// Gives back what `reserve` set aside.
    void release(const std::string& account, size_t bytes);

private:
    const size_t for_all_, for_each_;
    std::mutex mutex_;
    size_t held_ = 0;
    std::map<std::string, size_t, std::less<>> held_by_;
};

}  // namespace kestrane::backend
