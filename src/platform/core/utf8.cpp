/*
 * Finds where a given number of characters ends: in "aéb", 2 characters take 3 bytes.
 */
#include "platform/core/utf8.h"

namespace kestrane {

std::size_t utf8_offset(std::string_view text, int characters) {
    std::size_t offset = 0;
    for (; offset < text.size(); ++offset) {
        if (starts_character(text[offset]) && characters-- <= 0) break;
    }
    return offset;
}

}  // namespace kestrane
