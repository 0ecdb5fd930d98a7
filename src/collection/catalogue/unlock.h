// What an item asks of the player before it can be worn, and how far the player has come.
#pragma once

#include <string_view>
#include <vector>

#include "platform/files/folders.h"

namespace kestrane::collection {

struct Unlock {
    enum class Kind { medal_points, player_level, cup };

    Kind kind = Kind::medal_points;
    /// The points or the level.
    int amount = 0;
    /// The career world that needs gold on every level.
    std::string_view cup;

    bool by_medals() const { return kind == Kind::medal_points; }
};

struct Standing {
    int medal_points = 0;
    int player_level = 0;
    std::vector<std::string_view> complete_cups;

    bool meets(const Unlock& unlock) const;
};

/// The cups whose medal file has gold for every level.
std::vector<std::string_view> complete_cups(const Folders& folders);

}  // namespace kestrane::collection
