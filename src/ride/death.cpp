/*
 * Turns the rider's death into its costs: a challenge life, the death text, an entry in the death
 * counts and a slower simulation, each under its own condition. All of it starts from the `Died`
 * event. A lost life sets off timers on the scene's scope: the lives shown are refreshed first,
 * and if none is left the run is ended, the menu opens and the level is left.
 */
#include "ride/death.h"

#include "platform/core/console.h"
#include "platform/files/files.h"
#include "ride/ride.h"
#include "ride/view/head_up.h"
#include "shell/server/server.h"
#include "shell/store/counter_files.h"
#include "shell/ui/look.h"

namespace kestrane::ride {
namespace {

/// Seconds of the world for each frame.
constexpr double kSlowMotionStep = 0.002;

constexpr Vec2 kDeathTextPlace{400, 150};
constexpr double kDeathTextSize = 55;

// Milliseconds.
constexpr double kDeathTextFade = 800;
constexpr double kLifeLostDelay = 600;
constexpr double kChallengeEndDelay = 2000;

}  // namespace

Death::Death(Ride& ride, HeadUp& head_up) : ride_(ride), head_up_(head_up) {
    ride.on<event::Died>([this](const auto&) { riderDeath(); });
}

void Death::riderDeath() {
    const GameState& gWS = ride_.game.gWS;
    const bool open = !ride_.state().runEnded();
    // A death in a replay has been paid for already.
    if (gWS.Challenge && open && !gWS.replay) lose_life();
    // A death at time 0 is neither announced nor counted, though in a challenge it still costs a
    // life. Once the run has ended, a death is still counted but no longer announced.
    if (ride_.simulation.time() != 0) {
        if (open) announce();
        if (!gWS.replay) count_death();
    }
    if (ride_.setup.settings.slowmotion) ride_.simulation.set_time_step(kSlowMotionStep);
}

void Death::lose_life() {
    Game& game = ride_.game;
    GameState& gWS = game.gWS;
    head_up_.enlarge_lives();
    // With one life left the decrement gives 0, so `took_last_life()` is true at once and not only
    // when the timers below have run.
    took_last_life_ = --gWS.life <= 0;

    if (ride_.challenge.life_lost) {
        ride_.challenge.life_lost(game);
    } else {
        console::fault("A challenge is ridden without its run");
    }

    // The second timer starts inside the first, so a lost challenge is left 600 + 2000 = 2600 ms
    // after the death.
    ride_.scene.scope().after(kLifeLostDelay, [this] {
        head_up_.show_lives();
        if (!took_last_life_) return;
        if (ride_.challenge.run_lost) ride_.challenge.run_lost(ride_.game);
        ride_.open_menu(Menu::out_of_lives);
        ride_.scene.scope().after(kChallengeEndDelay, [this] { ride_.leave_level("ChallengeEnd", 0); });
    });
}

void Death::count_death() const {
    Game& game = ride_.game;
    // The stored count grows only where its file already exists; the server is told either way.
    if (file_exists(DiedFile::path(game.folders))) DiedFile{++game.gWS.died, game.gWS.money}.save(game.folders);
    game.server.send(Request::post("scr/add_died.php?"));
}

void Death::announce() const {
    const Text dead_t = add_text(ride_.layers.restartTextGroup, ride_.game.language.get_text("You Died"),
                                 kDeathTextPlace, kDeathTextSize, kRed);
    dead_t->alpha = 0;
    ride_.scene.scope().tween(dead_t, {.time = kDeathTextFade, .alpha = 1});
}

}  // namespace kestrane::ride
