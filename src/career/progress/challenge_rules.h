// The three difficulties of a challenge, and what a run pays.
#pragma once

#include <span>
#include <string_view>

namespace kestrane::career {

struct ChallengeRun;

struct Difficulty {
    std::string_view name;  ///< Also a text key.
    int levels;
    int lives;
    int bonus_coins;
};

std::span<const Difficulty> challenge_difficulties();
/// By `gWS.Challenge_dif`, 1 to 3.
const Difficulty& challenge_difficulty(int number);

struct ChallengeOutcome {
    bool won = false;
    int levels_passed = 0;
    int level_coins = 0, life_coins = 0, bonus_coins = 0;

    int total_coins() const { return level_coins + life_coins + bonus_coins; }
};

/// Of a run that has ended with `lives` left.
ChallengeOutcome challenge_outcome(const ChallengeRun& run, int lives, int difficulty);

}  // namespace kestrane::career
