// What the finish stores and shows: the best, the career's progress, the medal, and the like button.
#pragma once

#include "variants/early_game/run.h"

namespace kestrane::variants::early {

/// Gives the menu to open.
Menu take_finish(Run& run);

}  // namespace kestrane::variants::early
