/*
 * Joins the scenes of every module to one game and runs one of two start-ups by name. The launch
 * registers the scenes first, then calls the chosen start-up and lets the platform's scenes settle
 * before it reports success.
 */
#include "app/app.h"

#include "career/challenge/ride_hooks.h"
#include "career/scenes.h"
#include "collection/shop/shop.h"
#include "community/scenes.h"
#include "community/time_attack/online_level_end.h"
#include "editor/scenes.h"
#include "garage/garage_scene.h"
#include "menus/scenes.h"
#include "platform/runtime/platform.h"
#include "race/scene/game_scene.h"
#include "shell/game.h"
#include "shell/logo_scene.h"
#include "shell/start_up.h"
#include "variants/older_start_up/older_start_up.h"
#include "variants/scenes.h"

namespace kestrane {
namespace {

void register_scenes(Game& game) {
    career::register_scenes(game);
    collection::register_scenes(game);
    community::register_scenes(game);
    editor::register_scenes(game);
    garage::register_scenes(game);
    menus::register_scenes(game);
    // The race lies below the career and the community, which hook their parts of a ride in here.
    race::register_scenes(game,
                          {.challenge = career::challenge_ride_hooks(), .overlays = {community::follow_race_rounds}});
    variants::register_scenes(game);
}

}  // namespace

void prepare_launch(Platform& platform) {
    LogoScene::decode_ahead(platform.stage.pictures());
}

bool launch(Game& game, std::string_view start_up_name) {
    // Checked before anything is registered, so a false result leaves the game as it was.
    if (start_up_name != kUsualStartUp && start_up_name != kOlderStartUp) return false;
    register_scenes(game);
    // Only the two known names get this far, so whatever is not the older one is the usual one.
    start_up_name == kOlderStartUp ? variants::start_up_older(game) : start_up(game);
    game.platform.scenes.settle();
    return true;
}

}  // namespace kestrane
