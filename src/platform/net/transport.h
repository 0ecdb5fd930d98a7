// What carries requests for `Network`: the real thing, or a script in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/net/endpoint.h"
#include "platform/net/http.h"

namespace kestrane {

using TransferId = std::uint64_t;

class Transport {
public:
    virtual ~Transport() = default;

    virtual void start(TransferId id, const HttpRequest& request) = 0;
    virtual void abort(TransferId id) = 0;
    /// Moves the transfers on without blocking.
    virtual void advance() = 0;
    /// Blocks until no transfer can move any further.
    virtual void finish_all() = 0;
    /// Hands over the reply of a transfer that has ended, once.
    virtual std::optional<HttpReply> take_reply(TransferId id) = 0;

    /// Blocks for at most `timeout` seconds, and gives up at once, unconnected, when `stop` is asked for: so a game
    /// that quits while a host stays silent need not wait out the time-out.
    virtual bool can_connect(const Endpoint& endpoint, double timeout, std::stop_token stop) = 0;
};

/// What bounds every request, so that no server can hold the game up or fill its memory.
struct HttpLimits {
    /// Seconds from sending to the reply's last byte, however slowly the bytes come.
    double deadline = 90;
    /// Beyond any reply the game can use: a level text has at most 2 MiB, a picture at most 1 MiB.
    std::size_t largest_reply = 4 << 20;
    /// A transfer slower than this many bytes a second for `slow_seconds` on end has stalled: so a screen that
    /// sends three times more after a failure has its answer within a minute even from a trickling server.
    long slowest_rate = 100;
    long slow_seconds = 10;
};

/// Real HTTP and HTTPS. Certificates are checked against `ca_file`, or the system's when that is empty. A request
/// that runs past the deadline, stalls, or whose reply grows past the largest, ends as a transport error. A POST may
/// change the server, so it is never sent again by the transport: it goes on a connection of its own, never on one
/// that the server may have closed meanwhile.
std::unique_ptr<Transport> make_http_transport(std::string ca_file, HttpLimits limits = {});

}  // namespace kestrane
