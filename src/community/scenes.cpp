/*
 * Ties the four scene classes to the name constants from the header, which callers such as the hub
 * pass to `change_scene`, so a scene can be opened without knowing its class.
 */
#include "community/scenes.h"

#include "community/browser/browser.h"
#include "community/hub.h"
#include "community/saved_levels_screen.h"
#include "community/time_attack/time_attack_screen.h"

namespace kestrane::community {

void register_scenes(Game& game) {
    add_scene<Hub>(game, std::string(kHubScene));
    add_scene<Browser>(game, std::string(kBrowserScene));
    add_scene<SavedLevelsScreen>(game, std::string(kSavedLevelsScene));
    add_scene<TimeAttackScreen>(game, std::string(kTimeAttackScene));
}

}  // namespace kestrane::community
