// Holds each client address to its share of the connections, and all of them to the server's limit, closing an idle
// one to make way for a new one rather than refusing the new one while it can.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace kestrane::backend {

/// A client may open a new connection while it keeps others idle: libcurl, and so the game, opens one for each POST
/// and keeps a few of those it has used. Refused at its address's share, the new connection would be closed with its
/// request unanswered. So the address's connection that has waited longest since its last answer, with nothing
/// received since, is closed instead, which HTTP allows a server to do with an idle connection. One that has had no
/// answer yet is about to bring its first request, and stays.
///
/// When none is idle, as when the client opens the next connection in the moment between an answer's last byte and
/// its event loop's noting that the answer has gone, the connection whose request began first is closed once its
/// answer has gone, and no longer counts; one that has had no request yet is not taken for it, as its answer may never
/// come. Four such connections at a time for each address, as the loop that sent an answer may lag behind the client's
/// next requests: beyond them, the new one is refused, so that an address holds at most four connections more than
/// its share.
///
/// At the server's limit, the connection of any address that has waited longest with nothing of a request received,
/// since it opened or since its last answer, is closed for the new one; when none has, the new one is refused at
/// once, rather than left to wait unanswered in the system's queue of connections.
class AddressCap {
public:
    /// Over TLS the handshake brings bytes before any request: there a connection has begun one once its request
    /// line has come (`began`), and not before.
    AddressCap(unsigned per_address, unsigned in_all, bool encrypted = false)
        : per_address_(per_address), in_all_(in_all), encrypted_(encrypted) {}

    /// Before a connection is set up, on the thread that accepts it: whether it may open.
    bool admit(const sockaddr* address);
    /// The connection that this thread admitted last opens.
    void started(const void* connection, const sockaddr* address, int socket);
    /// A request's first line has arrived.
    void began(const void* connection);
    /// A request's head has arrived; the connection is in use until its answer has gone.
    void requested(const void* connection);
    /// It waits for the next request.
    void answered(const void* connection);
    void closed(const void* connection);

private:
    using Clock = std::chrono::steady_clock;

    struct Open {
        std::string address;
        int socket = -1;
        bool waiting = false;                    ///< since an answer, for the next request
        bool asked = false;                      ///< a request's head has arrived
        bool begun = false;                      ///< a request's first line has arrived
        Clock::time_point since = Clock::now();  ///< of its last answer, or of its request while one is under way
        /// Of the socket, when it began to wait; anything beyond is a request under way.
        uint64_t received = 0;
        bool leaving = false;       ///< closed to make way, or to be closed after its answer, and no longer counted
        bool after_answer = false;  ///< to be closed once its answer has gone
    };

    struct Share {
        std::vector<const void*> connections;  ///< counted, in the order they opened
        unsigned admitting = 0;                ///< admitted and not yet started
        unsigned closing_after_answer = 0;
    };

    void forget_admission(std::thread::id thread);
    bool is_idle(const Open& open) const;
    /// Idle, or never asked and with nothing received.
    bool is_quiet(const Open& open) const;
    bool make_way(Share& share);
    bool make_room();
    void set_since(const void* connection, Open& open, Clock::time_point since);
    const void* longest(const Share& share, bool idle) const;
    void leave(Share& share, const void* connection);
    void drop_if_empty(const std::string& address);

    const unsigned per_address_, in_all_;
    const bool encrypted_;
    std::mutex mutex_;
    std::unordered_map<const void*, Open> open_;
    /// Those counted, by their `since`.
    std::set<std::pair<Clock::time_point, const void*>> by_since_;
    std::unordered_map<std::string, Share> shares_;
    /// Each accepting thread sets up the connection it admits before it admits another; one that it never started
    /// (when setting it up failed) is forgotten with the thread's next admission.
    std::unordered_map<std::thread::id, std::string> admitting_;
};

}  // namespace kestrane::backend
