// The forms of the server's replies. Every text that goes into JSON is a checked name, so none needs escaping.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/http/message.h"
#include "server/store/levels.h"

namespace kestrane::backend {

/// For the requests whose reply the game does not read.
Response done();
/// "true" or "false", without a line end.
Response yes_or_no(bool answer);
Response number_reply(std::int64_t number);
Response json_reply(std::string json);
/// Of elements that are JSON already.
Response array_reply(const std::vector<std::string>& elements);

/// [name, author, vehicle, likes]
std::string level_row(const Listing& level);

}  // namespace kestrane::backend
