// The white box, with its title and close icon, in which a leaderboard stands.
#pragma once

#include <functional>

#include "platform/display/handle.h"

namespace kestrane {
class Game;
}

namespace kestrane::race {

/// The first row of a `ScoreTable` in the box.
inline constexpr double kLeaderboardFirstRowY = 129;

void add_leaderboard_box(Game& game, const Group& parent, std::function<void()> on_close);

}  // namespace kestrane::race
