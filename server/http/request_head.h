// What the HTTP library has read of a request's head, as the server's handlers take it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "server/http/message.h"

struct MHD_Connection;

namespace kestrane::backend {

/// The request whose head the library has read, without its body.
Request request_of(MHD_Connection* connection, const char* path, const char* method);

/// What the request's head says of its framing, read as RFC 9112 asks. A body's end must be known one way only: two
/// lengths, or a length beside an encoding, may be read otherwise by a proxy in front, which would then take the rest
/// of a body for a request of its own. So may a name with a space before its colon, which some read without the
/// space. A length that is no number the library refuses itself, before the head gets here.
std::optional<Response> framing_fault(MHD_Connection* connection, std::string_view version);

/// The most that a body may bring, known from the head alone: `unknown` for a chunked one.
size_t announced_body(MHD_Connection* connection, size_t unknown);

}  // namespace kestrane::backend
