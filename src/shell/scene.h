// The base of every screen of the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scenes/scene_manager.h"
#include "shell/game.h"

namespace kestrane {

class Scene : public SceneBase {
public:
    explicit Scene(Game& game);

    Game& game() const { return game_; }

    /// Ends this scene's scope at once; the scene itself stays usable until the running handler returns.
    void change_scene(std::string_view name, SceneEffect effect = SceneEffect::crossfade) const;

protected:
    Game& game_;
    GameState& gWS;
};

void add_scene(Game& game, std::string name, SceneManager::Factory factory);

/// Makes a screen reachable by name. It is built from the game and the further arguments.
template <class Screen, class... Arguments>
void add_scene(Game& game, std::string name, Arguments... arguments) {
    const SceneManager::Factory factory = [&game, arguments...] {
        return std::make_unique<Screen>(game, arguments...);
    };
    add_scene(game, std::move(name), factory);
}

}  // namespace kestrane
