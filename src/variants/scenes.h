// Makes the older screens reachable by name. No live screen leads to any of them.
#pragma once

namespace kestrane {
class Game;
}

namespace kestrane::variants {

void register_scenes(Game& game);

}  // namespace kestrane::variants
