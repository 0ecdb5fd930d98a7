// A server on a loopback port that answers requests in ways meant to hold the game up, fill its memory or confuse it.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kestrane::test {

class HostileServer {
public:
    enum class Reply {
        trickle,   ///< a byte of its body at a time, far apart, for as long as the client listens
        endless,   ///< as many bytes as fast as they go, with no length given
        declared,  ///< a head that gives a huge length, then bytes as fast as they go
        silent,    ///< a head, then nothing, for as long as the client listens
        page,      ///< the route's status and body, on a connection kept open for the next request
        hang_up,   ///< reads the request, then closes the connection without a word
    };

    /// The first route whose fragment the request's path holds answers it; with none, the reply is a 404 page.
    struct Route {
        std::string fragment;
        Reply reply;
        std::string body;
        int status = 200;
    };

    /// Gives every request the same reply.
    explicit HostileServer(Reply reply);
    explicit HostileServer(std::vector<Route> routes);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    /// A base address ending in "/game/".
    std::string address() const;
    /// How many requests came in.
    int requests() const { return requests_; }
    /// The paths of the requests so far that hold the fragment, from after "/game/".
    std::vector<std::string> paths(std::string_view fragment = "") const;

private:
    void talk(int peer);
    /// Whether the connection stays open for another request.
    bool serve(int peer, const std::string& path);
    void send_body(int peer, Reply reply) const;

    std::vector<Route> routes_;
    int socket_;
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::vector<std::string> paths_;
    std::vector<int> peers_;
    std::vector<std::thread> talks_;
    std::thread thread_;
};

}  // namespace kestrane::test
