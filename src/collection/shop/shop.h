// The scene "Store", which sells chests for coins.
#pragma once

namespace kestrane {
class Game;
}

namespace kestrane::collection {

void register_scenes(Game& game);

}  // namespace kestrane::collection
