// The end of a challenge, won or lost: pays its coins, credits the levels' authors after a win, and closes the run.
#pragma once

#include "career/progress/challenge_rules.h"
#include "shell/scene.h"

namespace kestrane::career {

class ChallengeResult : public Scene {
public:
    explicit ChallengeResult(Game& game);

private:
    Group add_result(const ChallengeOutcome& outcome);
    Group add_credits(const ChallengeRun& run);
    void close_run();
};

}  // namespace kestrane::career
