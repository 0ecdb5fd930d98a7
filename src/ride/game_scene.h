// The scene "game".
#pragma once

namespace kestrane {
class Game;
}

namespace kestrane::ride {

void register_scenes(Game& game);

}  // namespace kestrane::ride
