/*
 * Keeps the table of challenge difficulties and works out what an ended run pays. A lookup clamps
 * its number to the table, and the outcome reads the run's level count and the table row together.
 */
#include "career/progress/challenge_rules.h"

#include <algorithm>

#include "career/progress/challenge_run.h"

namespace kestrane::career {
namespace {

constexpr Difficulty kDifficulties[] = {{"easy", 5, 10, 25}, {"normal", 10, 15, 70}, {"hard", 15, 20, 200}};
constexpr int kCoinsPerLevel = 3;
constexpr int kCoinsPerLife = 5;

}  // namespace

std::span<const Difficulty> challenge_difficulties() {
    return kDifficulties;
}

const Difficulty& challenge_difficulty(int number) {
    return kDifficulties[std::clamp<int>(number, 1, std::size(kDifficulties)) - 1];
}

ChallengeOutcome challenge_outcome(const ChallengeRun& run, int lives, int difficulty) {
    // A win on "normal" with 4 lives left pays 30 + 20 + 70 = 120 coins.
    if (lives > 0 && run.on_last_level(difficulty)) {
        const Difficulty& rules = challenge_difficulty(difficulty);
        return {true, rules.levels, kCoinsPerLevel * rules.levels, kCoinsPerLife * lives, rules.bonus_coins};
    }
    // The current level was not finished, so it does not count; a run without levels gives 0, not
    // -1.
    const int passed = std::max(0, run.level_number() - 1);
    return {.levels_passed = passed, .level_coins = kCoinsPerLevel * passed};
}

}  // namespace kestrane::career
