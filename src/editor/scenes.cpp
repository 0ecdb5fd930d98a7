/*
 * Registers the editor and, under two names, the one Lobby class, where the form passed along
 * decides whether it lists levels or objects.
 */
#include "editor/scenes.h"

#include "editor/canvas/effects.h"
#include "editor/lobby/lobby.h"
#include "editor/screen/editor_scene.h"
#include "platform/runtime/platform.h"

namespace kestrane::editor {

void register_scenes(Game& game) {
    define_effects(game.platform.stage);
    add_scene<EditorScene>(game, "editor");
    add_scene<Lobby>(game, "selectlevelEdit", LevelForm::level);
    add_scene<Lobby>(game, "selectobjectEdit", LevelForm::object);
}

}  // namespace kestrane::editor
