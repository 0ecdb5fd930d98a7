// Makes the career's and the challenges' screens reachable by name.
#pragma once

namespace kestrane {
class Game;
}

namespace kestrane::career {

void register_scenes(Game& game);

}  // namespace kestrane::career
