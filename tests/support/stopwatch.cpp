#include "tests/support/stopwatch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace kestrane::test {
namespace {

/// The time that the calling thread has spent ready to run but not running, from the second of the three numbers
/// that the system keeps for it: time on the processor, time waiting for it, and the turns taken.
Stopwatch::Duration time_queued() {
    const int file = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    char text[128] = {};
    const ssize_t size = read(file, text, sizeof text - 1);
    close(file);
    long long running = 0, waiting = 0;
    if (size <= 0 || std::sscanf(text, "%lld %lld", &running, &waiting) != 2) return {};
    return Stopwatch::Duration(waiting);
}

}  // namespace

// The clock is read outside the two counts, so that a wait between the readings is counted rather than excused.
void Stopwatch::restart() {
    started_ = std::chrono::steady_clock::now();
    queued_at_start_ = time_queued();
}

Stopwatch::Duration Stopwatch::elapsed() const {
    const Duration queued = time_queued() - queued_at_start_;
    return std::chrono::steady_clock::now() - started_ - queued;
}

}  // namespace kestrane::test
