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

    /// Whether each of the path's latest answers took no longer than `quick`; false for a path answered fewer times.
    bool is_quick(const std::string& path, Duration quick) const;
    void add(const std::string& path, Duration took);

private:
    /// A few answers, all of which must have been quick: a path is the client's to choose and its query too, so one
    /// slow answer (a search that matches everything) sends the next few to the workers, where a wait holds no loop.
    struct Latest {
        std::array<Duration, 4> times{Duration::max(), Duration::max(), Duration::max(), Duration::max()};
        size_t next = 0;
    };

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Latest> latest_;
};

}  // namespace kestrane::backend
