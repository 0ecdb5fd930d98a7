/*
 * Gives each screen its links to the game and its state, and settles as it is built whether it is
 * seen and whether it replaces an earlier one.
 */
#include "shell/scene.h"

#include "platform/runtime/platform.h"
#include "shell/ui/dialog.h"

namespace kestrane {

Scene::Scene(Game& game, Entrance entrance)
    : SceneBase(game.platform.scenes),
      game_(game),
      gWS(game.gWS),
      entrance_(entrance),
      rebuilt_(game.platform.scenes.carried() != nullptr) {
    // An unseen scene is built like a shown one, with its view hidden.
    view()->visible = entrance == Entrance::shown;
}

Reshaping Scene::reshaping() const {
    return game_.dialog.is_open() || gWS.tutorial_show ? Reshaping::later : Reshaping::rebuild;
}

void Scene::change_scene(std::string_view name, SceneEffect effect) const {
    game_.platform.scenes.change(name, effect);
}

void add_scene(Game& game, std::string name, SceneManager::Factory factory) {
    game.platform.scenes.add(std::move(name), std::move(factory));
}

}  // namespace kestrane
