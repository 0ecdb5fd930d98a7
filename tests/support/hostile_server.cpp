/*
 * Listens on a loopback port and gives each accepted connection a thread that reads requests,
 * records their paths and answers by the first matching route. The accepting thread, the
 * connection threads and the test share the lists of peers and paths under one mutex, while the
 * stop flag and the request count are atomic. The destructor wakes and joins all threads before it
 * closes a descriptor.
 */
#include "tests/support/hostile_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace kestrane::test {
namespace {

/// Bounds on what one reply sends, so that the server stops by itself whatever the client does.
constexpr auto kTrickleGap = std::chrono::milliseconds(20);
constexpr auto kLongestReply = std::chrono::seconds(60);
// This is 1,073,741,824 bytes, so a `declared` reply, whose head promises 1,000,000,000, can also
// run past its promise.
constexpr std::size_t kMostBytes = std::size_t{1} << 30;
/// Connections served at once, each on a thread of its own; a further one is accepted and left unanswered.
constexpr std::size_t kMostConnections = 64;
constexpr std::string_view kBase = "/game/";

/// Reads one request, head and body, from what the connection brings; its path, or nothing once the client goes.
std::optional<std::string> read_request(int peer, std::string& bytes) {
    constexpr std::string_view kLength = "Content-Length: ";
    for (;;) {
        const std::size_t head_end = bytes.find("\r\n\r\n");
        if (head_end != std::string::npos) {
            const std::size_t length = bytes.find(kLength);
            // A missing header gives `npos`, the largest value, so this one comparison covers both
            // no header and a match that lies in the body. Either way the body counts as empty.
            const std::size_t body = length < head_end ? std::stoul(bytes.substr(length + kLength.size())) : 0;
            if (bytes.size() >= head_end + 4 + body) {
                // The target stands between the first two spaces: "GET /game/levels HTTP/1.1"
                // gives "/game/levels", and "levels" is returned.
                const std::size_t start = bytes.find(' ') + 1;
                std::string target = bytes.substr(start, bytes.find(' ', start) - start);
                // Only this request goes. Bytes of a following one may have come in the same read,
                // and the caller keeps the buffer for the next call.
                bytes.erase(0, head_end + 4 + body);
                return target.starts_with(kBase) ? target.substr(kBase.size()) : target;
            }
        }
        char chunk[65536];
        const ssize_t count = read(peer, chunk, sizeof chunk);
        if (count <= 0) return std::nullopt;
        bytes.append(chunk, count);
    }
}

bool send_all(int peer, std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE and end the
    // test process. The socket blocks, so a short count means that the connection broke off.
    return send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

/// Waits for the gap; false when the client has hung up or sent more meanwhile.
bool quiet_for(int peer, std::chrono::milliseconds gap) {
    pollfd watch{.fd = peer, .events = POLLIN};
    return poll(&watch, 1, static_cast<int>(gap.count())) == 0;
}

}  // namespace

// The empty fragment is found in every path, so this one route answers all requests.
HostileServer::HostileServer(Reply reply) : HostileServer(std::vector<Route>{{.fragment = "", .reply = reply}}) {}

HostileServer::HostileServer(std::vector<Route> routes)
    : routes_(std::move(routes)), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at 0, so the system picks a free one in `bind`; `getsockname` then tells
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, 16) != 0) {
        throw std::runtime_error("no loopback port for the hostile server");
    }
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int peer = 0; (peer = accept(socket_, nullptr, nullptr)) >= 0;) {
            const std::lock_guard lock(mutex_);
            // Kept even when no thread serves it, so that the destructor can close it.
            peers_.push_back(peer);
            if (talks_.size() < kMostConnections) talks_.emplace_back([this, peer] { talk(peer); });
        }
    });
}

HostileServer::~HostileServer() {
    // The order matters. The flag stops running replies, and the shutdown makes `accept` fail,
    // which ends the accepting thread. Once that is joined, the lists no longer grow and need no
    // lock. Shutting the peers down then frees threads blocked in a read or a send, so that they
    // can be joined.
    stopping_ = true;
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    for (const int peer : peers_) shutdown(peer, SHUT_RDWR);
    for (std::thread& talk : talks_) talk.join();
    for (const int peer : peers_) close(peer);
    close(socket_);
}

std::string HostileServer::address() const {
    return fmt::format("http://127.0.0.1:{}{}", port_, kBase);
}

std::vector<std::string> HostileServer::paths(std::string_view fragment) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const std::string& path : paths_) {
        if (path.find(fragment) != std::string::npos) found.push_back(path);
    }
    return found;
}

void HostileServer::talk(int peer) {
    std::string bytes;
    while (const std::optional<std::string> path = read_request(peer, bytes)) {
        {
            // Released before `serve`, which can take a minute; held longer, it would block
            // `paths()` and new connections.
            const std::lock_guard lock(mutex_);
            paths_.push_back(*path);
        }
        // Counted after the path is stored, so a test that sees the count rise also finds the
        // path.
        ++requests_;
        if (stopping_ || !serve(peer, *path)) break;
    }
    // The file stays open until the end, so that its number cannot come back for another connection meanwhile.
    shutdown(peer, SHUT_RDWR);
}

bool HostileServer::serve(int peer, const std::string& path) {
    Route route{.fragment = "", .reply = Reply::page, .status = 404};
    // The first match wins, so a narrow fragment must stand before a wider one.
    for (const Route& candidate : routes_) {
        if (path.find(candidate.fragment) != std::string::npos) {
            route = candidate;
            break;
        }
    }
    switch (route.reply) {
        case Reply::page:
            return send_all(peer, fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\n\r\n{}", route.status,
                                              route.body.size(), route.body));
        case Reply::hang_up: return false;
        case Reply::declared:
            if (send_all(peer, "HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n")) send_body(peer, route.reply);
            return false;
        default:
            // With no length given, the body ends only where the connection does, hence the false.
            if (send_all(peer, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) send_body(peer, route.reply);
            return false;
    }
}

void HostileServer::send_body(int peer, Reply reply) const {
    const auto until = std::chrono::steady_clock::now() + kLongestReply;
    const auto going_on = [&] { return !stopping_ && std::chrono::steady_clock::now() < until; };
    if (reply == Reply::silent) {
        while (going_on() && quiet_for(peer, kTrickleGap)) {
        }
        return;
    }
    // Full blocks are 64 KiB, so 16,384 of them reach the limit. A trickle sends one byte every 20
    // ms, about 3,000 in its minute.
    const std::string block(reply == Reply::trickle ? 1 : 1 << 16, '7');
    for (std::size_t sent = 0; sent < kMostBytes && going_on(); sent += block.size()) {
        if (!send_all(peer, block)) return;
        if (reply == Reply::trickle && !quiet_for(peer, kTrickleGap)) return;
    }
}

}  // namespace kestrane::test
