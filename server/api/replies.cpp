/*
 * Builds the bodies of replies as plain text or JSON.
 */
#include "server/api/replies.h"

#include <fmt/format.h>

namespace kestrane::backend {

Response done() {
    return {"ok"};
}

Response yes_or_no(bool answer) {
    return {answer ? "true" : "false"};
}

Response number_reply(std::int64_t number) {
    return {std::to_string(number)};
}

Response json_reply(std::string json) {
    return {.body = std::move(json), .content_type = "application/json"};
}

// Joins the elements as they are, so a string must bring its own quotes; no elements give "[]".
Response array_reply(const std::vector<std::string>& elements) {
    return json_reply(fmt::format("[{}]", fmt::join(elements, ",")));
}

// Names are quoted and numbers bare, as in ["Hill","ann",2,15].
std::string level_row(const Listing& level) {
    return fmt::format(R"(["{}","{}",{},{}])", level.key.name, level.key.author, level.key.vehicle, level.likes);
}

}  // namespace kestrane::backend
