// Finds the handler of a request by its path.
#pragma once

#include "server/api/service.h"
#include "server/http/http_server.h"

namespace kestrane::backend {

inline constexpr std::string_view kBasePath = "/game/";

/// Throws a `Refusal` for a request that is unknown or not accepted.
Response route(Service& service, const Request& request);
/// Refuses, from its headers alone, a request that needs a sign-in and comes without a good cookie; names the
/// account of one that has it.
Screening screen(Service& service, const Request& head);

}  // namespace kestrane::backend
