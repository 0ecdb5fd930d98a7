// What every screen does with a level that the server lists: show it on a tile, and fetch its text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/furniture/tile.h"
#include "shell/server/awaited_answer.h"

namespace kestrane {
class Game;
}

namespace kestrane::community {

inline constexpr int kLastKnownVehicle = 9;

/// A tile's picture as it came from the server, and as the tile shows it.
struct ShownPicture {
    EncodedPicture encoded;
    Picture picture;
};

/// What a list knows of a tile's picture: the one that the same tile showed on the screen that this one was built
/// anew from, if any, and who keeps the one that the tile comes to show.
struct TilePicture {
    const ShownPicture* known = nullptr;
    std::function<void(ShownPicture)> on_shown;
};

/// Adds author, likes and vehicle, and downloads the picture. A known one shows at once, and is decoded anew for the
/// size at which this window draws it. Without a picture, for whatever reason, the tile keeps its stand-in.
void show_published_level(Game& game, Lifetime owner, const LevelTile& tile, const LevelRow& level,
                          TilePicture picture = {});

/// Also notes its likes for the ride, and makes its record. The level must have a key.
void fetch_level_text(Game& game, Lifetime owner, const LevelRow& level, AnswerHandler<std::string> on_answer);
/// The same, awaited in an object of its own, for a screen that may be built anew before the text comes.
std::shared_ptr<AwaitedAnswer<std::string>> await_level_text(Game& game, const LevelRow& level);

}  // namespace kestrane::community
