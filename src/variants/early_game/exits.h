// The ways out of a run of the early game.
#pragma once

#include "variants/early_game/run.h"

namespace kestrane::variants::early {

void restart(Run& run);
void go_to_next_level(Run& run);
/// Back to the screen that started the run.
void quit(Run& run, SceneEffect effect = SceneEffect::crossfade);
void edit_level(Run& run);
void list_authors_levels(Run& run);
/// Asks first; then has the server remove the player's own level, and leaves for the browser.
void offer_removal(Run& run);

}  // namespace kestrane::variants::early
