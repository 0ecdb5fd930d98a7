// Finds the handler of a request by its path.
#pragma once

#include "server/api/service.h"
#include "server/http/message.h"

namespace kestrane::backend {

inline constexpr std::string_view kBasePath = "/game/";

/// Throws a `Refusal` for a request that is unknown or not accepted.
Response route(Service& service, const Request& request);

}  // namespace kestrane::backend
