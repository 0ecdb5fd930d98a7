// Listens on a socket and turns HTTP into calls of one handler.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/http/message.h"

struct MHD_Daemon;

namespace kestrane::backend {

struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 8157;               ///< 0 for any free one
    std::string certificate, key;  ///< PEM texts; both empty for plain HTTP
    /// Open at once, whatever their addresses; fewer when the open-files limit is lower. Each that waits costs a
    /// socket and its buffers, and no thread. At the limit, one that has waited longest with nothing received makes
    /// room for a new one when it can (`AddressCap`), or the new one is refused.
    unsigned connections = 10'000;
    /// Open at once from one address; past it, one of them makes room for a new one when it can (`AddressCap`), or
    /// the new one is refused.
    unsigned connections_per_address = 32;
    /// For the header and body of one request to arrive; the connection is closed after that.
    unsigned request_seconds = 60;
    /// For the header of a request to arrive after the connection opens or the last answer; also the time that a
    /// body may take before its rate counts.
    unsigned header_seconds = 10;
    /// The lowest rate in bytes a second at which a body must arrive, on average since the end of its header.
    unsigned lowest_body_rate = 8 << 10;
    /// Of request bodies held at once, in all and for one account; one without an account counts as one account.
    unsigned body_mib_in_flight = 128;
    unsigned body_mib_per_account = 8;

    bool uses_tls() const { return !certificate.empty(); }
};

/// What a look at a request's head decides.
struct Screening {
    std::optional<Response> refusal;  ///< then the body is never read
    std::string account;              ///< who sends the body, or empty
};

class HttpServer {
public:
    /// Called from a pool of workers. May throw a `Refusal`.
    using Handler = std::function<Response(const Request&)>;
    /// Sees a request with a body before the body arrives, which it then lacks. Called from the workers too. A
    /// request without a body has nothing to hold back, and goes to the handler alone, which refuses what this would.
    using Screen = std::function<Screening(const Request&)>;

    /// Serves until destroyed. Raises the process's open-files limit. Throws when it cannot listen.
    HttpServer(ListenOptions options, Handler handler, Screen screen = {});
    /// Lets the handlers that are running finish.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const;
    /// Open at once, whatever their addresses; bounded by the open-files limit.
    unsigned connection_limit() const { return connection_limit_; }
    size_t open_files_before() const { return open_files_before_; }
    size_t open_files() const { return open_files_; }

    struct Context;

private:
    ListenOptions options_;
    std::unique_ptr<Context> context_;
    MHD_Daemon* daemon_ = nullptr;
    unsigned connection_limit_ = 0;
    size_t open_files_before_ = 0, open_files_ = 0;
};

}  // namespace kestrane::backend
