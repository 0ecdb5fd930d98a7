// The end of a challenge, won or lost: pays its coins, credits the levels' authors after a win, and closes the run.
#pragma once

#include "career/progress/challenge_rules.h"
#include "shell/scene.h"

namespace kestrane::career {

class ChallengeResult : public Scene {
public:
    explicit ChallengeResult(Game& game);
    /// It pays the run out as it is built; its content stands in the middle.
    Reshaping reshaping() const override { return Reshaping::in_place; }

private:
    Group add_result(const ChallengeOutcome& outcome);
    Group add_credits(const ChallengeRun& run);
    void close_run();
};

}  // namespace kestrane::career
