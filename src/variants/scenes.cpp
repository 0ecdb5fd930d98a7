#include "variants/scenes.h"

#include "garage/garage_scene.h"
#include "variants/cups/cup_screen.h"
#include "variants/early_game/early_game_scene.h"
#include "variants/list_view/list_view_scene.h"
#include "variants/object_editor/object_editor_scene.h"
#include "variants/older_garage/older_garage.h"
#include "variants/older_lists/older_list.h"
#include "variants/older_menu/older_menu.h"
#include "variants/prototype/prototype_scene.h"
#include "variants/prototype/rider_harness.h"
#include "variants/side_screens/more_games.h"
#include "variants/side_screens/small_screens.h"

namespace kestrane::variants {

namespace {

/// The earlier garage shows every lock, and sells for coins what the player's standing has opened. Its bars are
/// only a little longer than the screen, its medal locks write the threshold beside the medals, and its skin row
/// comes in one card at a time.
constexpr garage::GarageRules kEarlierGarage{.listing = {.hides_medal_locks = false, .collects_what_is_met = false},
                                             .tries_on_locked = false,
                                             .glitch_bars = {.across = 1300, .upright = 800},
                                             .strip = {.medal_caption = collection::MedalCaption::beside},
                                             .skin_row = {.card_ms = 400}};

}  // namespace

void register_scenes(Game& game) {
    add_scene<early::EarlyGameScene>(game, "game_sig");
    add_scene<ObjectEditorScene>(game, "editor_objects");
    add_scene<ListViewScene>(game, "tableView");
    add_scene<OlderMenu>(game, "menu - копия");
    add_scene<CupScreen>(game, "selectlevelCup");
    add_scene<OlderList>(game, "selectlevelFavorites", &kSavedList);
    add_scene<OlderList>(game, "selectlevelMy", &kOwnList);
    add_scene<OlderGarage>(game, "customize - копия");
    add_scene<garage::GarageScene>(game, "customizeD", &kEarlierGarage);
    add_scene<HelpSlides>(game, "help");
    add_scene<RestartBounce>(game, "restart");
    add_scene<MoreGamesScreen>(game, "more_app", &kMoreGames);
    add_scene<MoreGamesScreen>(game, "more_app_apple", &kMoreGamesTwoTiles);
    add_scene<PrototypeScene>(game, "gameload");
    add_scene<RiderHarness>(game, "hel_test");
}

}  // namespace kestrane::variants
