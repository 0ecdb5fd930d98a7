/*
 * Binds each screen class to the name that scene changes use; WorldGrid leaves for
 * "selectlevelGame", so a name changed here must change at its callers too.
 */
#include "career/scenes.h"

#include "career/challenge/challenge_result.h"
#include "career/challenge/challenge_screen.h"
#include "career/credits.h"
#include "career/level_grid.h"
#include "career/world_grid.h"

namespace kestrane::career {

void register_scenes(Game& game) {
    add_scene<WorldGrid>(game, "selectlevelWorld");
    add_scene<LevelGrid>(game, "selectlevelGame");
    add_scene<Credits>(game, "GameEnd");
    add_scene<ChallengeScreen>(game, "selectChallenge");
    add_scene<ChallengeResult>(game, "ChallengeEnd");
}

}  // namespace kestrane::career
