// The whole server: answers the game's requests from the moment it is made until it is destroyed.
#pragma once

#include "server/api/service.h"
#include "server/config.h"
#include "server/http/http_server.h"

namespace kestrane::backend {

class GameServer {
public:
    /// Throws when the data folder or the address cannot be used.
    explicit GameServer(const Config& config);

    int port() const { return http_.port(); }
    const HttpServer& http() const { return http_; }
    /// What the game's `server` setting should be.
    std::string base_address() const;

private:
    Service service_;
    HttpServer http_;
};

}  // namespace kestrane::backend
