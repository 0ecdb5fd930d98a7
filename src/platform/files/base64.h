// Standard Base64 with padding, as uploads use it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrane {

std::string base64_encode(std::string_view bytes);

/// Line ends are skipped; any other stray character fails.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace kestrane
