// Picks levels at random for challenges and races: proven ones, or any while there are none.
#pragma once

#include "server/store/level_lists.h"

namespace kestrane::backend {

/// The length of the longest challenge.
inline constexpr size_t kChallengeSteps = 15;

/// The levels are dealt into one pile for each step, so that a challenge meets none twice. Empty without levels.
std::optional<Id> draw_challenge_level(LevelLists& lists, size_t step);

/// Never a trick level, which has no time to race for; one of `avoided` only when there is no other.
std::optional<Id> draw_race_level(LevelLists& lists, const std::vector<Id>& avoided);

}  // namespace kestrane::backend
