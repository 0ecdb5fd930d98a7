/*
 * Loads the saved choices into the game, starts the recurring timers and ends by showing the logo
 * scene. The steps share the one `Game`, and the mouse, timer and probe callbacks keep references
 * into it, so it must stay in place for as long as the platform's scope can call them. `load_pc`
 * and the default language have to be set before `start_up` runs, because its steps read them.
 */
#include "shell/start_up.h"

#include "platform/runtime/platform.h"
#include "shell/logo_scene.h"
#include "shell/online.h"
#include "shell/server/server.h"
#include "shell/store/setting_file.h"

namespace kestrane {
namespace {

constexpr double kOnlineCountersMs = 180'000;
constexpr double kSecondMs = 1000;
constexpr int kLeastOnlinePadding = 100, kMostOnlinePadding = 145;

}  // namespace

void start_up(Game& game) {
    track_mouse(game);
    load_key_bindings(game);
    load_language_choice(game);
    // Without a file they are all pending; the logo makes it, beside its first frame.
    game.setting = HelpFlags::load(game.folders);
    start_online_counters(game);
    start_chest_clock(game);
    game.server.is_online(game.platform.scope, [&game](bool online) {
        game.gWS.inet_est = online;
        if (online) check_clock_and_build(game);
    });
    game.gWS.random_online = game.platform.random.between(kLeastOnlinePadding, kMostOnlinePadding);
    show_logo(game);
}

void track_mouse(Game& game) {
    if (!game.gWS.load_pc) return;
    game.platform.input.mouse.connect(game.platform.scope, [&gWS = game.gWS](const MouseEvent& event) {
        gWS.cursor_x = event.position.x;
        gWS.cursor_y = event.position.y;
        gWS.scrollY = event.wheel;
    });
}

void load_key_bindings(Game& game) {
    game.control_dat = KeyBindings::load(game.folders);
    game.platform.system.full_screen = game.control_dat.full;
}

void load_language_choice(Game& game) {
    // Without a saved choice the language already in the state is assigned back to itself.
    game.gWS.language = SettingFile::load(game.folders).language_set.value_or(game.gWS.language);
}

void start_online_counters(Game& game) {
    game.platform.scope.every(kOnlineCountersMs, [&game] { updateTimsm(game); });
}

void start_chest_clock(Game& game) {
    // Counts downward, so 60 ticks take 0 to -60.
    game.platform.scope.every(kSecondMs, [&gWS = game.gWS] { --gWS.secondsLeft; });
}

void show_logo(Game& game) {
    add_scene<LogoScene>(game, "logo");
    game.platform.scenes.change("logo", SceneEffect::fade);
}

}  // namespace kestrane
