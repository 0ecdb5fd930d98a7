// The log of requests that failed inside the server. A client can make the same failure again and again, so each
// kind is written at most once a second, with the count of those left out since.
#pragma once

#include <string_view>

namespace kestrane::backend {

/// The message is the kind: it names what failed and never anything of the request.
void log_failure(std::string_view message);

}  // namespace kestrane::backend
