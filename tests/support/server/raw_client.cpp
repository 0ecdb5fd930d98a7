/*
 * Plain blocking sockets carry the text to and from the server byte for byte, with poll to bound
 * the waiting. The constructor connects and keeps the outcome, which send() and closed() consult.
 * The end of the connection is noticed while reading, so receive() records it and closed() reads
 * when something is pending.
 */
#include "tests/support/server/raw_client.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cstdint>

namespace kestrane::test {

RawClient::RawClient(const char* from, int port, int receive_buffer) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // Set before connecting, because TCP settles the scale of its receive window in the handshake.
    if (receive_buffer > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    // Port 0 leaves the source port to the system, while the source address is the caller's, such
    // as 127.0.0.2. The same structure then serves for the destination.
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

RawClient::~RawClient() {
    close(socket_);
}

// A partial send counts as failure. MSG_NOSIGNAL turns a write to an ended connection into an
// error instead of a SIGPIPE that would kill the test.
bool RawClient::send(std::string_view text) {
    return connected_ && ::send(socket_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

std::string RawClient::receive(std::chrono::milliseconds within) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + within;
    for (auto left = within; left.count() > 0;
         left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
        pollfd ready{.fd = socket_, .events = POLLIN};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        const ssize_t size = recv(socket_, buffer, sizeof buffer, 0);
        if (size <= 0) {
            // Both an orderly end (0) and an error such as a reset (-1) count as closed.
            closed_ = true;
            break;
        }
        text.append(buffer, static_cast<size_t>(size));
    }
    return text;
}

bool RawClient::closed() {
    if (!closed_ && !connected_) return true;
    pollfd ready{.fd = socket_, .events = POLLIN};
    // Readable can mean text or the end, and reading tells which. Text found here is dropped, so
    // receive what matters before asking.
    if (!closed_ && poll(&ready, 1, 0) > 0) receive(std::chrono::milliseconds(1));
    return closed_;
}

// "Set-Cookie: id=abc; Path=/" gives "id=abc". The header's name must match in case.
std::string cookie_of(std::string_view response) {
    constexpr std::string_view kHeader = "Set-Cookie: ";
    const size_t start = response.find(kHeader);
    if (start == std::string_view::npos) return "";
    const std::string_view value = response.substr(start + kHeader.size());
    return std::string(value.substr(0, value.find_first_of(";\r")));
}

std::string sign_in_cookie(int port, std::string_view nick, std::string_view password) {
    // Connection: close asks the server to end the connection after its reply, so that receive()
    // need not wait out its 2 seconds.
    RawClient client("127.0.0.1", port);
    client.send(
        fmt::format("POST /game/scr/find_nick_pass.php?n={}&p={} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n"
                    "Content-Length: 0\r\n\r\n",
                    nick, password));
    return cookie_of(client.receive(std::chrono::seconds(2)));
}

}  // namespace kestrane::test
