/*
 * Leaves a run by changing the scene, after putting into the game state what the next scene is to
 * find there. Going to the next level is a restart with a new title and path, while removal first
 * sends its requests and leaves after a fixed delay.
 */
#include "variants/early_game/exits.h"

#include "platform/runtime/platform.h"
#include "shell/server/server.h"
#include "shell/store/documents.h"
#include "shell/ui/dialog.h"
#include "shell/ui/look.h"

namespace kestrane::variants::early {
namespace {

constexpr std::string_view kBrowser = "selectlevelInet";

void remove_level(Run& run) {
    Game& game = run.game;
    GameState& gWS = game.gWS;
    add_text(run.menus, game.language.get_text("deleting, please wait..."), kScreenCentre, 30);
    gWS.sdv = 0;

    const auto post = [](std::string_view path) { return Request::post(path).without_headers(); };
    game.server.send(post("/del_lev.php?").param("n", run.setup.title).param("u", gWS.nick).param("a", gWS.nLevel));
    // Title and nickname travel as one value, each followed by an equals sign: "Hill" by "Ann"
    // becomes "Hill=Ann=".
    game.server.send(post("/rate_delete.php?").param("n", run.setup.title + "=" + gWS.nick + "="));
    // Uses the platform's scope and captures only the game, so it doesn't depend on this scene
    // still being there.
    game.platform.scope.after(500, [&game, post] { game.server.send(post("/get_data.php")); });
    run.scene.scope().after(1500, [&run] { run.scene.change_scene(kBrowser); });
}

}  // namespace

void restart(Run& run) {
    run.scene.change_scene("game");
}

void go_to_next_level(Run& run) {
    GameState& gWS = run.game.gWS;
    const Folders& folders = run.game.folders;
    // The number goes up before the title is asked for. No upper limit is checked here: the menu
    // offers this step only when take_finish found a further level.
    ++gWS.NomerLevel;
    gWS.nLevel = gWS.level_title();
    gWS.pathLevel = run.setup.is_built_in() ? folders.resources / "Game" / gWS.nLevel
                                            : document_in(folders, folder::kOwnLevels, gWS.nLevel).value_or(Path());
    restart(run);
}

void quit(Run& run, SceneEffect effect) {
    const Setup& setup = run.setup;
    // Later tests override earlier ones, so their order decides when several apply; "menu" is left
    // if none does.
    std::string_view scene = "menu";
    if (setup.is_published()) scene = kBrowser;
    if (setup.is_built_in()) scene = "selectlevelGame";
    if (setup.mode == Perexod::editor) scene = "editor";
    if (setup.mode == Perexod::userlevels) scene = "selectlevelEdit";
    run.scene.change_scene(scene, effect);
}

void edit_level(Run& run) {
    run.game.gWS.perexod = Perexod::editor;
    run.scene.change_scene("editor");
}

void list_authors_levels(Run& run) {
    run.game.gWS.sort_by = SortBy::author;
    run.game.gWS.sdv = 0;
    run.scene.change_scene(kBrowser);
}

void offer_removal(Run& run) {
    const Texts& language = run.game.language;
    run.game.dialog.show_alert(run.scene.scope(), language.get_text("Are you sure you want to remove this level?"),
                               {language.get_text("yes"), language.get_text("no")}, [&run](int answer) {
                                   // Answers count from 1, so this is "yes"; any other answer
                                   // changes nothing.
                                   if (answer == 1) remove_level(run);
                               });
}

}  // namespace kestrane::variants::early
