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
    /// Open at once from one address; more are refused until some close.
    unsigned connections_per_address = 32;
    /// For the header and body of one request to arrive; the connection is closed after that.
    unsigned request_seconds = 60;

    bool uses_tls() const { return !certificate.empty(); }
};

class HttpServer {
public:
    /// Called from a thread per connection. May throw a `Refusal`.
    using Handler = std::function<Response(const Request&)>;
    /// Sees a request before its body arrives, which it then lacks: an answer refuses it, and the body is never
    /// read.
    using Screen = std::function<std::optional<Response>(const Request&)>;

    /// Serves until destroyed. Throws when it cannot listen.
    HttpServer(ListenOptions options, Handler handler, Screen screen = {});
    /// Lets the handlers that are running finish.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const;

    struct Context;

private:
    ListenOptions options_;
    std::unique_ptr<Context> context_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace kestrane::backend
