/*
 * Copies a world's level titles and the chosen level's details into the game state, ending with
 * the path built from that level's title.
 */
#include "shell/career_hand_over.h"

#include "shell/game.h"
#include "shell/state/career_table.h"

namespace kestrane {

void hand_over_career_level(Game& game, const CareerWorld& world, int level) {
    GameState& gWS = game.gWS;
    int number = 0;
    // The first title lands at index 1, matching how `level` counts.
    for (const CareerLevel& entry : world.levels) gWS.NameLev[++number] = entry.title;
    gWS.perexod = Perexod::playlevels;
    gWS.NomerWorld = world.number;
    gWS.NameWorld = world.name;
    gWS.kolvoLevel = world.level_count();
    gWS.NomerLevel = level;
    gWS.nLevel = gWS.level_title();
    gWS.pathLevel = career_level_file(game.folders, gWS.nLevel);
}

}  // namespace kestrane
