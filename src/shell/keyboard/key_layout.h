// Which keys the on-screen keyboard has, and where they lie.
#pragma once

#include <vector>

#include "platform/core/geometry.h"

namespace kestrane {

enum class KeyboardMode { letters_small, letters_large, numbers };

enum class KeyRole { character, shift, del, cancel, ok };

struct KeyPlace {
    KeyRole role = KeyRole::character;
    char character = 0;  ///< What a character key or the space bar adds.
    Box box;
};

/// `start` is the top left corner of the first row of letters; the digits lie above it.
std::vector<KeyPlace> key_layout(KeyboardMode mode, Vec2 area, Vec2 start, double key_space);

}  // namespace kestrane
