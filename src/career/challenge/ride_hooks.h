// How a ride of a challenge reaches the challenge's run, which the ride below the career does not know of.
#pragma once

#include "ride/challenge_hooks.h"

namespace kestrane::career {

/// Keeps the run of `gWS.Challenge_dif` in its file (`ChallengeRun`) as lives are lost and levels are won.
ride::ChallengeHooks challenge_ride_hooks();

}  // namespace kestrane::career
