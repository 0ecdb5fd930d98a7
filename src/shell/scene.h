// The base of every screen of the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scenes/scene_manager.h"
#include "shell/game.h"

namespace kestrane {

/// How a screen comes in. An unseen one stands behind the screen that shows, to take its keys: it draws nothing,
/// plays no music, leaves the head-up display as it is, offers no lesson and saves nothing until the player acts.
enum class Entrance { shown, unseen };

class Scene : public SceneBase {
public:
    explicit Scene(Game& game, Entrance entrance = Entrance::shown);

    Game& game() const { return game_; }
    bool unseen() const { return entrance_ == Entrance::unseen; }
    /// Built anew in place for a new shape of the window: it stands at once as it stood, and plays no entrance
    /// (a slide, a row of cards coming in one by one) again.
    bool rebuilt() const { return rebuilt_; }
    /// Built anew for a new shape of the window, once no dialog and no tutorial step, whose callbacks it may hold,
    /// is open.
    Reshaping reshaping() const override;

    /// Ends this scene's scope at once; the scene itself stays usable until the running handler returns.
    void change_scene(std::string_view name, SceneEffect effect = SceneEffect::crossfade) const;

protected:
    Game& game_;
    GameState& gWS;

private:
    Entrance entrance_;
    bool rebuilt_;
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
