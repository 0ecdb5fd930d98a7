// Closes a connection whose request was answered before its body had arrived only once the client has had a moment
// to read the answer.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrane::backend {

/// A socket closed while bytes of the body still arrive, or wait unread, is reset rather than closed, and a reset
/// can take the answer with it before the client has read it: the client then sees a failed connection, and not
/// the 429 or 503 that tells it to try again. So the socket is kept open after the library has sent the answer and
/// closed its side, and what still arrives is read and dropped, up to a small tail and for a short time.
class LingeringClose {
public:
    LingeringClose();
    /// Closes those that still linger.
    ~LingeringClose();
    LingeringClose(const LingeringClose&) = delete;
    LingeringClose& operator=(const LingeringClose&) = delete;

    /// Takes a descriptor of the socket of its own, while the library closes its own. Past a few at once, the
    /// socket is simply closed.
    void add(int socket);

private:
    using Clock = std::chrono::steady_clock;

    struct Lingering {
        int socket = -1;
        Clock::time_point until;
        size_t left = 0;
    };

    void run();

    std::mutex mutex_;
    std::condition_variable woken_;
    bool stopping_ = false;
    std::vector<Lingering> added_;
    size_t count_ = 0;  ///< added and not yet closed
    std::thread thread_;
};

}  // namespace kestrane::backend
