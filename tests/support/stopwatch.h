// Times the game's work on this thread as a player would feel it on a machine of its own.
#pragma once

#include <chrono>

namespace kestrane::test {

/// The wall-clock time since it was started, less the time that this thread stood ready to run while the machine ran
/// others: on a busy machine, that wait is the other programs', not the game's. Whatever the thread waits for itself,
/// a lock, another thread, a reply or the disk, is counted whole. Where the system keeps no such count, it is the
/// plain wall-clock time.
class Stopwatch {
public:
    using Duration = std::chrono::nanoseconds;

    Stopwatch() { restart(); }

    void restart();
    Duration elapsed() const;

private:
    std::chrono::steady_clock::time_point started_;
    Duration queued_at_start_{};
};

}  // namespace kestrane::test
