/*
 * Writes and reads a level's identifier. Reading cuts the text at its outer "=" signs, then writes
 * the key again and compares.
 */
#include "level_file/level_key.h"

#include <algorithm>

namespace kestrane {

std::string LevelKey::text() const {
    return name + '=' + author + '=' + (vehicle == 0 ? "" : '_' + std::to_string(vehicle));
}

std::optional<LevelKey> parse_level_key(std::string_view text) {
    const size_t first = text.find('=');
    const size_t last = text.rfind('=');
    // Equal positions mean one "=" or none. Past this test the text cannot be empty, which back()
    // needs.
    if (first == last) return std::nullopt;

    LevelKey key{std::string(text.substr(0, first)), std::string(text.substr(first + 1, last - first - 1))};
    if (text.back() >= '1' && text.back() <= '9') key.vehicle = text.back() - '0';
    // "a=b=_12" reads as vehicle 2, but that key writes "a=b=_2", so it is refused.
    if (!is_plain_name(key.name) || !is_plain_name(key.author) || key.text() != text) return std::nullopt;
    return key;
}

bool is_plain_name(std::string_view text) {
    const auto is_allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    return !text.empty() && std::all_of(text.begin(), text.end(), is_allowed);
}

}  // namespace kestrane
