// The scene "game": a ride, with its replay, its ghosts, its menus and its end.
#pragma once

#include <functional>
#include <vector>

#include "ride/challenge_hooks.h"

namespace kestrane {
class Game;
}

namespace kestrane::ride {
class Ride;
}

namespace kestrane::race {

/// What the screens above the race add to its rides. `app/` fills it in where the scenes are wired.
struct RaceHooks {
    ride::ChallengeHooks challenge;
    /// Each is handed every new ride, to lay its own overlays over it; each leaves alone the rides that are not its.
    std::vector<std::function<void(ride::Ride&)>> overlays;
};

void register_scenes(Game& game, RaceHooks hooks);

}  // namespace kestrane::race
