/*
 * Gives the ride three functions that go to the run's file on each call, so no copy of the run is
 * held between them.
 */
#include "career/challenge/ride_hooks.h"

#include "career/progress/challenge_run.h"
#include "shell/game.h"

namespace kestrane::career {
namespace {

void life_lost(Game& game) {
    GameState& gWS = game.gWS;
    if (auto run = ChallengeRun::load(game.folders, gWS.Challenge_dif); run.exists()) {
        // Only the lives change; the rest of the run is written back as loaded.
        run.lives = gWS.life;
        gWS.data_lev = run.to_json();
        run.save(game.folders, gWS.Challenge_dif);
    }
}

void run_lost(Game& game) {
    ChallengeRun::clear(game.folders, game.gWS.Challenge_dif);
}

bool level_won(Game& game) {
    GameState& gWS = game.gWS;
    const ChallengeRun run = ChallengeRun::load(game.folders, gWS.Challenge_dif);
    if (run.exists()) gWS.data_lev = run.to_json();
    // Without a stored run the answer is false and `gWS.data_lev` stays as it was.
    return run.exists() && run.on_last_level(gWS.Challenge_dif);
}

}  // namespace

ride::ChallengeHooks challenge_ride_hooks() {
    return {.life_lost = life_lost, .run_lost = run_lost, .level_won = level_won};
}

}  // namespace kestrane::career
