// Listens on a socket and turns HTTP into calls of one handler.
#pragma once

#include <functional>
#include <string>

#include "server/http/message.h"

struct MHD_Daemon;

namespace kestrane::backend {

struct ListenOptions {
    std::string host = "127.0.0.1";
    int port = 8157;               ///< 0 for any free one
    std::string certificate, key;  ///< PEM texts; both empty for plain HTTP

    bool uses_tls() const { return !certificate.empty(); }
};

class HttpServer {
public:
    /// Called from a thread per connection. May throw a `Refusal`.
    using Handler = std::function<Response(const Request&)>;

    /// Serves until destroyed. Throws when it cannot listen.
    HttpServer(ListenOptions options, Handler handler);
    /// Lets the handlers that are running finish.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    int port() const;

private:
    ListenOptions options_;
    Handler handler_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace kestrane::backend
