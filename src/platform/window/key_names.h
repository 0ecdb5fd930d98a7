// The names under which keyboard keys and gamepad controls reach the game.
#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

namespace kestrane {

/// Empty for a key that the game has no name for.
std::string key_name(SDL_Scancode key);
std::string_view key_name(SDL_GameControllerButton button);
/// For a stick or trigger pushed toward its negative or positive end.
std::string_view key_name(SDL_GameControllerAxis axis, bool positive);

}  // namespace kestrane
