// Makes the editor and its two lobbies reachable by name.
#pragma once

namespace kestrane {
class Game;
}

namespace kestrane::editor {

void register_scenes(Game& game);

}  // namespace kestrane::editor
