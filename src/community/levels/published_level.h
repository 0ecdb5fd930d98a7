// What every screen does with a level that the server lists: show it on a tile, and fetch its text.
#pragma once

#include <functional>

#include "shell/furniture/tile.h"
#include "shell/server/server.h"

namespace kestrane {
class Game;
}

namespace kestrane::community {

inline constexpr int kLastKnownVehicle = 9;

/// Adds author, likes and vehicle, and downloads the picture. Without a picture, for whatever reason, the tile keeps
/// its stand-in.
void show_published_level(Game& game, Lifetime owner, const LevelTile& tile, const LevelRow& level);

/// Also notes its likes for the ride, and makes its record. The level must have a key.
void fetch_level_text(Game& game, Lifetime owner, const LevelRow& level, AnswerHandler<std::string> on_answer);

}  // namespace kestrane::community
