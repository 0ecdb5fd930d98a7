// Where Back leads from the screens that many others open: the garage, the shop and the account screen.
#pragma once

#include <string_view>

#include "shell/state/game_state.h"

namespace kestrane {

/// The scene that set this code; the main menu for a code that names none.
std::string_view scene_before(Perexod perexod);

}  // namespace kestrane
