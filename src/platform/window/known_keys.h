// Whether a name is one under which a key, a gamepad button or a stick reaches the game, for those who name keys
// in text: scripts and settings.
#pragma once

#include <string_view>

namespace kestrane {

bool is_key_name(std::string_view name);

}  // namespace kestrane
