/*
 * Writes failures to stderr, thinned by kind. `log_failure` looks up the message's first bytes in
 * a map shared by the threads, then either counts the message as left out or takes the count so
 * far and prints it. Printing comes after the lock is released, so a slow stderr does not hold up
 * the look-ups.
 */
#include "server/api/failure_log.h"

#include <fmt/format.h>

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kestrane::backend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kQuietTime = std::chrono::seconds(1);
/// Kinds remembered at once; past them all are forgotten together, which at worst writes a few more lines.
constexpr size_t kMostKinds = 256;
constexpr size_t kKindLength = 48;

struct Kind {
    Clock::time_point written;
    long left_out = 0;
};

}  // namespace

void log_failure(std::string_view message) {
    static std::mutex mutex;
    static std::unordered_map<std::string, Kind> kinds;
    const Clock::time_point now = Clock::now();
    long left_out = 0;
    {
        const std::lock_guard lock(mutex);
        const std::string kind_name(message.substr(0, kKindLength));
        if (kinds.size() >= kMostKinds && !kinds.contains(kind_name)) kinds.clear();
        auto [found, is_new] = kinds.try_emplace(kind_name, Kind{now});
        Kind& kind = found->second;
        // Failures of one kind at 0, 0.3, 0.6 and 1.2 seconds print the first, count two, then
        // print the last with "2 more".
        if (!is_new && now - kind.written < kQuietTime) {
            ++kind.left_out;
            return;
        }
        left_out = kind.left_out;
        kind = {now};
    }
    if (left_out == 0) {
        fmt::print(stderr, "kestrane-server: a request failed: {}\n", message);
    } else {
        fmt::print(stderr, "kestrane-server: a request failed: {} (and {} more since)\n", message, left_out);
    }
}

}  // namespace kestrane::backend
