// Every translated text of the game, under the key by which screens ask for it.
#pragma once

#include <span>
#include <string_view>

namespace kestrane {

/// Blanks at either end belong to keys and texts alike: screens append numbers and names without adding one.
/// A prompt with the key K has its button labels under K_b1, K_b2 and K_b3.
struct TextEntry {
    std::string_view key, english, russian;
};

std::span<const TextEntry> text_table();

}  // namespace kestrane
