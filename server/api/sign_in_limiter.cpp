/*
 * Limits failed sign-ins by keeping counts in memory for each client, with a window that starts at
 * the client's first failure.
 */
#include "server/api/sign_in_limiter.h"

namespace kestrane::backend {
namespace {

constexpr UnixTime kWindowSeconds = 60;
constexpr int kFailuresPerNick = 5;
constexpr int kFailuresPerClient = 30;

}  // namespace

bool SignInLimiter::allows(const std::string& client, const std::string& nick, UnixTime now) {
    // Failures first counted at 100 are dropped from 160 on, however recent the last one is. Only
    // this call expires entries, so it belongs before count_failure.
    std::erase_if(by_client_, [now](const auto& entry) { return now >= entry.second.since + kWindowSeconds; });

    const auto found = by_client_.find(client);
    if (found == by_client_.end()) return true;
    const Failures& failures = found->second;
    if (failures.total >= kFailuresPerClient) return false;
    return !failures.by_nick.contains(nick) || failures.by_nick.at(nick) < kFailuresPerNick;
}

void SignInLimiter::count_failure(const std::string& client, const std::string& nick, UnixTime now) {
    // An existing entry keeps its start, so further failures do not lengthen the window.
    Failures& failures = by_client_.try_emplace(client, Failures{.since = now}).first->second;
    ++failures.total;
    ++failures.by_nick[nick];
}

}  // namespace kestrane::backend
