/*
 * Sorts a reply by the first check that matches, so a 404 gives `not_found` before `refused` is
 * considered.
 */
#include "shell/server/answer.h"

namespace kestrane {

std::optional<ServerError> error_of(const HttpReply& reply) {
    if (reply.transport_error()) return ServerError::transport;
    if (reply.not_found()) return ServerError::not_found;
    if (reply.unfit) return ServerError::malformed;
    if (!reply.ok()) return ServerError::refused;
    if (reply.body.empty()) return ServerError::empty;
    return std::nullopt;
}

}  // namespace kestrane
