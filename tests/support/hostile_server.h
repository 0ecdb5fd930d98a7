// A server on a loopback port that answers every request in a way meant to hold the game up or fill its memory.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace kestrane::test {

class HostileServer {
public:
    enum class Reply {
        trickle,   ///< a byte of its body at a time, far apart, for as long as the client listens
        endless,   ///< as many bytes as fast as they go, with no length given
        declared,  ///< a head that gives a huge length, then bytes as fast as they go
    };

    explicit HostileServer(Reply reply);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    /// A base address ending in "/game/".
    std::string address() const;
    /// How many requests came in.
    int requests() const { return requests_; }

private:
    void serve(int peer) const;

    Reply reply_;
    int socket_;
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace kestrane::test
