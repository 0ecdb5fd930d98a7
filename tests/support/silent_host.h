// A host on a loopback port that never takes a connection: its queue of waiting connections is full, so a new one
// hears nothing back until the caller gives up, as with a host that drops every packet.
#pragma once

#include <string>
#include <vector>

namespace kestrane::test {

class SilentHost {
public:
    SilentHost();
    ~SilentHost();
    SilentHost(const SilentHost&) = delete;
    SilentHost& operator=(const SilentHost&) = delete;

    /// "127.0.0.1:port".
    std::string address() const;
    /// A base address ending in "/game/".
    std::string server() const { return "http://" + address() + "/game/"; }

private:
    int socket_;
    int port_ = 0;
    std::vector<int> queued_;
};

}  // namespace kestrane::test
