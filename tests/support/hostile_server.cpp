#include "tests/support/hostile_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace kestrane::test {
namespace {

/// Bounds on what one reply sends, so that the server stops by itself whatever the client does.
constexpr auto kTrickleGap = std::chrono::milliseconds(20);
constexpr auto kLongestReply = std::chrono::seconds(60);
constexpr std::size_t kMostBytes = std::size_t{1} << 30;

/// Reads until the end of a request's head, or until the client goes.
bool read_head(int peer) {
    std::string head;
    char bytes[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = read(peer, bytes, sizeof bytes);
        if (count <= 0) return false;
        head.append(bytes, count);
    }
    return true;
}

bool send_all(int peer, std::string_view bytes) {
    return send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

}  // namespace

HostileServer::HostileServer(Reply reply) : reply_(reply), socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, 8) != 0) {
        throw std::runtime_error("no loopback port for the hostile server");
    }
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int peer = 0; (peer = accept(socket_, nullptr, nullptr)) >= 0; close(peer)) {
            if (!read_head(peer)) continue;
            ++requests_;
            serve(peer);
        }
    });
}

HostileServer::~HostileServer() {
    stopping_ = true;
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

std::string HostileServer::address() const {
    return fmt::format("http://127.0.0.1:{}/game/", port_);
}

void HostileServer::serve(int peer) const {
    const std::string head = reply_ == Reply::declared ? "HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n"
                                                       : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    if (!send_all(peer, head)) return;
    const std::string block(reply_ == Reply::trickle ? 1 : 1 << 16, '7');
    const auto until = std::chrono::steady_clock::now() + kLongestReply;
    for (std::size_t sent = 0; sent < kMostBytes && !stopping_ && std::chrono::steady_clock::now() < until;
         sent += block.size()) {
        if (!send_all(peer, block)) return;
        if (reply_ == Reply::trickle) {
            // Waits for the gap, or for the client to hang up.
            pollfd watch{.fd = peer, .events = POLLIN};
            if (poll(&watch, 1, static_cast<int>(kTrickleGap.count())) > 0) return;
        }
    }
}

}  // namespace kestrane::test
