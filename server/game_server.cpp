/*
 * Joins the HTTP server to the service: both of its callbacks use service_, which is declared
 * first and so is built before http_ and destroyed after it.
 */
#include "server/game_server.h"

#include <fmt/format.h>

#include "server/api/routes.h"

namespace kestrane::backend {

GameServer::GameServer(const Config& config)
    : service_(config),
      http_(
          config.listen, [this](const Request& request) { return route(service_, request); },
          [this](const Request& head) { return screen(service_, head); }) {}

std::string GameServer::base_address() const {
    const ListenOptions& listen = service_.config().listen;
    // Only an IPv6 host contains a colon, and it needs brackets to keep its colons apart from the
    // port's.
    const bool is_ipv6 = listen.host.find(':') != std::string::npos;
    return fmt::format("{}://{}:{}{}", listen.uses_tls() ? "https" : "http",
                       is_ipv6 ? '[' + listen.host + ']' : listen.host, port(), kBasePath);
}

}  // namespace kestrane::backend
