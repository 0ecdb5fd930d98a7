// Makes the main menu, the settings and the account screen reachable by name.
#pragma once

namespace kestrane {
class Game;
}

namespace kestrane::menus {

void register_scenes(Game& game);

}  // namespace kestrane::menus
