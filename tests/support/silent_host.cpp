/*
 * A listening socket whose queue is filled in advance and from which nothing is accepted, so that
 * a further attempt to connect gets neither an answer nor a refusal.
 */
#include "tests/support/silent_host.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace kestrane::test {
namespace {

/// More than a queue of length 0 holds: the system takes one beyond the length asked for.
constexpr int kQueueFillers = 3;
// Time for the fillers' handshakes to finish, so that the queue is full when the constructor
// returns.
constexpr auto kSettleTime = std::chrono::milliseconds(100);

}  // namespace

SilentHost::SilentHost() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, 0) != 0) {
        throw std::runtime_error("no loopback port for the silent host");
    }
    // The bind asked for port 0; this replaces it with the port that the system chose, which the
    // fillers then connect to.
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    for (int filler = 0; filler < kQueueFillers; ++filler) {
        const int queued = socket(AF_INET, SOCK_STREAM, 0);
        // A blocking connect would hang the constructor at the first filler that finds the queue
        // full.
        fcntl(queued, F_SETFL, O_NONBLOCK);
        connect(queued, reinterpret_cast<sockaddr*>(&address), size);  // Waits in the queue, or is dropped.
        queued_.push_back(queued);
    }
    std::this_thread::sleep_for(kSettleTime);
}

SilentHost::~SilentHost() {
    for (const int queued : queued_) close(queued);
    close(socket_);
}

std::string SilentHost::address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

}  // namespace kestrane::test
