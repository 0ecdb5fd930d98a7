// The host and port that an address leads to.
#pragma once

#include <optional>
#include <string>

namespace kestrane {

struct Endpoint {
    std::string host;
    int port = 0;
    bool secure = false;  ///< Reached over HTTPS.

    /// Whether the host is this machine.
    bool is_loopback() const;
};

/// Takes a full address or "host:port"; a missing port is the scheme's, or 80. The first call may wait for the
/// network module to load (see `http_module.h`).
std::optional<Endpoint> endpoint_of(const std::string& address);

}  // namespace kestrane
