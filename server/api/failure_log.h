// The log of requests that failed inside the server. A client can make the same failure again and again, so each
// kind is written at most once a second, with the count of those left out since.
#pragma once

#include <string_view>

namespace kestrane::backend {

/// The message's start is its kind: what follows may name the value that failed, such as a byte that is no text.
void log_failure(std::string_view message);

}  // namespace kestrane::backend
