/*
 * Passes sockets from the threads that call `add` to one thread of its own, which reads and drops
 * what still arrives and closes each at its end of stream, on an error, at its deadline or once
 * its tail is used up. New ones wait in `added_` under the mutex, while the list being polled
 * belongs to that thread alone. Destruction stops the thread, which closes whatever remains.
 */
#include "server/http/lingering_close.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kestrane::backend {
namespace {

/// Enough for what a client has sent before it reads the answer; anything beyond is a client that does not read.
constexpr size_t kTail = 256 << 10;
constexpr auto kTime = std::chrono::seconds(2);
/// Each holds a descriptor beside the connections, taken from those kept for the database and the rest.
constexpr size_t kMostAtOnce = 64;
constexpr int kPollMilliseconds = 100;

}  // namespace

// `thread_` is declared last, so the members that `run` uses exist before it starts.
LingeringClose::LingeringClose() : thread_([this] { run(); }) {}

LingeringClose::~LingeringClose() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_all();
    thread_.join();
}

void LingeringClose::add(int socket) {
    {
        const std::lock_guard lock(mutex_);
        if (count_ < kMostAtOnce && !stopping_) {
            // The duplicate keeps the connection open when the caller's descriptor is closed.
            const int own = fcntl(socket, F_DUPFD_CLOEXEC, 0);
            if (own < 0) return;
            ++count_;
            added_.push_back({own, Clock::now() + kTime, kTail});
        }
    }
    woken_.notify_one();
}

void LingeringClose::run() {
    std::vector<Lingering> lingering;
    std::vector<pollfd> waits;
    char dropped[16 << 10];
    while (true) {
        {
            std::unique_lock lock(mutex_);
            // While some linger this does not block, and the poll below paces the loop.
            woken_.wait(lock, [&] { return stopping_ || !added_.empty() || !lingering.empty(); });
            if (stopping_) break;
            lingering.insert(lingering.end(), added_.begin(), added_.end());
            added_.clear();
        }
        waits.clear();
        for (const Lingering& each : lingering) waits.push_back({.fd = each.socket, .events = POLLIN});
        poll(waits.data(), waits.size(), kPollMilliseconds);

        const Clock::time_point now = Clock::now();
        size_t closed = 0;
        for (size_t i = 0; i < lingering.size(); ++i) {
            Lingering& each = lingering[i];
            bool done = now >= each.until;
            if (!done && waits[i].revents != 0) {
                // Capped by `left`, which therefore cannot wrap below zero.
                const ssize_t size = recv(each.socket, dropped, std::min(sizeof dropped, each.left), MSG_DONTWAIT);
                done = size == 0 || (size < 0 && errno != EAGAIN && errno != EINTR);
                if (size > 0) each.left -= static_cast<size_t>(size);
                done |= each.left == 0;
            }
            if (!done) continue;
            close(each.socket);
            each.socket = -1;
            ++closed;
        }
        std::erase_if(lingering, [](const Lingering& each) { return each.socket < 0; });
        const std::lock_guard lock(mutex_);
        // Lowered only after the closes, so at most 64 duplicates are open at once.
        count_ -= closed;
    }
    for (const Lingering& each : lingering) close(each.socket);
    const std::lock_guard lock(mutex_);
    // Added but not yet taken over; `add` accepts none once `stopping_` is set.
    for (const Lingering& each : added_) close(each.socket);
}

}  // namespace kestrane::backend
