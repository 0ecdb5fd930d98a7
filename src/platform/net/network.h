// Requests and downloads whose replies arrive as events of a later frame, and the blocking connection probe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/core/worker.h"
#include "platform/files/folders.h"
#include "platform/net/http.h"

namespace kestrane {

class Transport;
struct Settings;

using ReplyHandler = std::function<void(const HttpReply&)>;
/// Whether the bytes of a download are what its file must be.
using FileCheck = bool (*)(std::string_view bytes);

/// A reply read into what its handler wants before the main thread hears of it.
struct ReplyReading {
    /// Runs on the network's thread of replies when the reply is large, so that it holds no frame up, and at once
    /// otherwise: it may touch nothing that the main thread does.
    ReplyHandler read;
    /// Runs on the main thread once `read` has.
    std::function<void()> then;
};

/// One request in flight. Dropping the handle leaves the request alone.
class RequestHandle {
public:
    RequestHandle() = default;

    /// Abandons the transfer; its handler is never called. Harmless at any time.
    void cancel() const;
    bool pending() const;

private:
    friend class Network;
    std::weak_ptr<bool> over_;
};

class Network {
public:
    explicit Network(const Settings& settings);
    ~Network();

    /// For tests: carries all later requests and probes.
    void use_transport(std::unique_ptr<Transport> transport);

    /// The request goes through even if `owner` ends meanwhile, but then nobody hears the reply.
    RequestHandle send(Lifetime owner, const HttpRequest& request, ReplyHandler on_reply = {});
    /// Hears of the reply as `reading` says, in the frame it comes for a small one, at a later frame for a large one.
    RequestHandle send(Lifetime owner, const HttpRequest& request, ReplyReading reading);
    /// Also saves the body as `file`, if `is_fit` takes it; a body that it refuses makes the reply `unfit`. Unless
    /// the reply is `ok()` and has a body, an existing file stays byte for byte as it was.
    RequestHandle download(Lifetime owner, const HttpRequest& request, Path file, FileCheck is_fit,
                           ReplyHandler on_reply = {});
    /// A request that cannot be made: reports a transport error, as late as any other reply.
    RequestHandle refuse(Lifetime owner, const std::string& reason, ReplyHandler on_reply);
    RequestHandle refuse(Lifetime owner, const std::string& reason, ReplyReading reading);

    /// Whether a TCP connection can be made to an address or "host:port". Blocks up to the settings' time-out, or
    /// until `stop` is asked for, which answers no. Safe to call from another thread.
    bool probe(const std::string& address, std::stop_token stop = {});

    /// Once a frame: calls the handlers of the requests that have ended, in the order of sending, after those of
    /// large replies read since the last frame.
    void poll();
    /// Blocks until the next `poll` has every reply.
    void wait_until_idle();

private:
    struct Pending;

    static RequestHandle handle_of(const std::shared_ptr<Pending>& pending);
    std::shared_ptr<Pending> add_pending(Lifetime owner, ReplyHandler on_reply);
    bool resend(Pending& pending);
    void deliver(const std::shared_ptr<Pending>& shared);
    void drop_finished();

    std::unique_ptr<Transport> transport_;
    double probe_timeout_;
    std::vector<std::shared_ptr<Pending>> pending_;
    std::uint64_t last_id_ = 0;
    Worker replies_;
};

}  // namespace kestrane
