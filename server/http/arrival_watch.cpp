/*
 * Keeps the arrival state of each open connection, which the connection's events update while a
 * thread of its own checks them all four times a second. A connection goes from head to body to
 * answering, and back to head for its next request. One mutex guards the map and the stop flag.
 * Calls for a connection that is not in the map do nothing.
 */
#include "server/http/arrival_watch.h"

#include <sys/socket.h>

#include <algorithm>

#include "server/http/http_server.h"

namespace kestrane::backend {
namespace {

constexpr auto kChecks = std::chrono::milliseconds(250);

}  // namespace

// The header's time is capped at the whole request's. The thread is the last member, so it starts
// once the others are ready.
ArrivalWatch::ArrivalWatch(const ListenOptions& options)
    : request_time_(std::chrono::seconds(options.request_seconds)),
      header_time_(std::chrono::seconds(std::min(options.header_seconds, options.request_seconds))),
      lowest_body_rate_(options.lowest_body_rate),
      watcher_([this] { watch(); }) {}

ArrivalWatch::~ArrivalWatch() {
    {
        // Set under the mutex, so that the watcher cannot miss the wake-up between testing the
        // flag and going to sleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_all();
    watcher_.join();
}

void ArrivalWatch::started(const void* connection, int socket) {
    const std::lock_guard lock(mutex_);
    arriving_[connection] = {socket};
}

void ArrivalWatch::enter(const void* connection, Stage stage) {
    const std::lock_guard lock(mutex_);
    const auto found = arriving_.find(connection);
    if (found == arriving_.end()) return;
    Arriving& request = found->second;
    // Keeps only the socket: the times and the byte count start afresh for the next request.
    if (stage == Stage::head) request = {request.socket};
    request.stage = stage;
    if (stage == Stage::body) request.body_since = Clock::now();
}

void ArrivalWatch::received(const void* connection, size_t bytes) {
    const std::lock_guard lock(mutex_);
    if (const auto found = arriving_.find(connection); found != arriving_.end()) found->second.received += bytes;
}

void ArrivalWatch::closed(const void* connection) {
    const std::lock_guard lock(mutex_);
    arriving_.erase(connection);
}

bool ArrivalWatch::too_slow(const Arriving& request, Clock::time_point now) const {
    if (request.stage == Stage::answering) return false;
    if (now - request.since >= request_time_) return true;
    if (request.stage == Stage::head) return now - request.since >= header_time_;
    const std::chrono::duration<double> body_time = now - request.body_since;
    // A body has header_time_ before its average rate counts. At a lowest rate of 1000, a body 20
    // seconds old is too slow with fewer than 20000 bytes received.
    return body_time >= header_time_ && request.received < body_time.count() * lowest_body_rate_;
}

/// Shuts the sockets of requests that take too long, which their event loop then closes.
void ArrivalWatch::watch() {
    std::unique_lock lock(mutex_);
    // Gives up the mutex while it sleeps; a timeout returns false and runs a check, and stopping_
    // ends the loop.
    while (!woken_.wait_for(lock, kChecks, [this] { return stopping_; })) {
        const Clock::time_point now = Clock::now();
        for (auto& [connection, request] : arriving_) {
            if (!too_slow(request, now)) continue;
            shutdown(request.socket, SHUT_RDWR);
            request.stage = Stage::answering;  // once is enough
        }
    }
}

}  // namespace kestrane::backend
