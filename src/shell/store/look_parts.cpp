/*
 * Checks and builds the identifiers stored in look files, so that a damaged line gives way to the
 * caller's fallback.
 */
#include "shell/store/look_parts.h"

namespace kestrane {

bool is_part_id(std::string_view text) {
    constexpr std::size_t kMostDigits = 9;  // So that the number fits an int.
    // Only one "s" comes off: "s4" passes, while "ss4" and a lone "s" fail.
    if (text.starts_with('s')) text.remove_prefix(1);
    return !text.empty() && text.size() <= kMostDigits && text.find_first_not_of("0123456789") == text.npos;
}

std::string skin_part_id(int skin) {
    return 's' + std::to_string(skin);
}

std::string part_id_or(const std::optional<std::string>& line, const std::string& fallback) {
    return line && is_part_id(*line) ? *line : fallback;
}

}  // namespace kestrane
