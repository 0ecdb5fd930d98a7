/*
 * Ties four scene classes to the names by which change_scene finds them; the settings screen, for
 * one, leaves for "setup_control", "menu" and its own name.
 */
#include "menus/scenes.h"

#include "menus/main_menu/main_menu.h"
#include "menus/settings/settings_screen.h"
#include "menus/settings/touch_layout_editor.h"
#include "menus/statistics/statistics_screen.h"

namespace kestrane::menus {

void register_scenes(Game& game) {
    add_scene<MainMenu>(game, "menu");
    add_scene<SettingsScreen>(game, "setting");
    add_scene<TouchLayoutEditor>(game, "setup_control");
    add_scene<StatisticsScreen>(game, "selectAccount");
}

}  // namespace kestrane::menus
