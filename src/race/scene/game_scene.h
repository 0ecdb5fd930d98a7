// The scene "game": a ride, with its replay, its ghosts, its menus and its end.
#pragma once

namespace kestrane {
class Game;
}

namespace kestrane::race {

void register_scenes(Game& game);

}  // namespace kestrane::race
