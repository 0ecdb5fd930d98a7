// What a ride of a challenge does to the challenge's run. The run is the career's, above the ride, so the career fills
// these in where the scenes are wired, and the ride and its end call them.
#pragma once

#include <functional>

namespace kestrane {
class Game;
}

namespace kestrane::ride {

struct ChallengeHooks {
    /// A life was lost and `gWS.life` counts what is left: keeps that in the run and in `gWS.data_lev`. A run stored
    /// with no life left counts as none, so closing the game before `run_lost` cannot save a challenge that is lost.
    std::function<void(Game&)> life_lost;
    /// The last life is gone and the lives shown say so: ends the run, leaving `gWS.data_lev` to the result.
    std::function<void(Game&)> run_lost;
    /// The level is won and `gWS.NomerLevel` counts on: points `gWS.data_lev` at the run. True when that was the
    /// run's last level.
    std::function<bool(Game&)> level_won;
};

}  // namespace kestrane::ride
