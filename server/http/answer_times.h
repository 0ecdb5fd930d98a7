// How long the latest answers to each path took, which tells the event loops what they may answer themselves.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace kestrane::backend {

class AnswerTimes {
public:
    using Duration = std::chrono::steady_clock::duration;

    /// Whether the path's answers have lately taken no longer than `quick`; false for a path not yet answered.
    bool is_quick(const std::string& path, Duration quick) const;
    void add(const std::string& path, Duration took);

private:
    /// The least of a few answers, since one answer may have waited for the processor.
    struct Latest {
        std::array<Duration, 4> times{Duration::max(), Duration::max(), Duration::max(), Duration::max()};
        size_t next = 0;
    };

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Latest> latest_;
};

}  // namespace kestrane::backend
