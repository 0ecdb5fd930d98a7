// Sets a hand-over field of the game state by its name, for tools that enter a screen directly.
#pragma once

#include <string_view>

namespace kestrane {

struct GameState;

/// Flags take 0, 1, false or true; choices their name (`sort_by` and `uploaded` also their number); `data_lev` JSON;
/// `NameLev` the title of the current level. False when there is no such field or the value does not fit it.
bool set_field(GameState& gWS, std::string_view field, std::string_view value);

}  // namespace kestrane
