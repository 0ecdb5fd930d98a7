// Counting the characters of UTF-8 text without decoding it.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrane {

/// Judged byte by byte, so that text that is not valid UTF-8 can still be edited and comes back unharmed.
constexpr bool starts_character(char byte) {
    return (byte & 0xc0) != 0x80;
}

/// The bytes that the first `characters` characters of a UTF-8 text take.
std::size_t utf8_offset(std::string_view text, int characters);

}  // namespace kestrane
