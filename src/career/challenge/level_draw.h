// Draws a random published level for a challenge, and stores its text in the difficulty's folder.
#pragma once

#include <functional>

#include "career/progress/challenge_run.h"
#include "shell/server/answer.h"

namespace kestrane {
class Scene;
struct LevelRow;
}  // namespace kestrane

namespace kestrane::career {

/// A member of its scene, whose end drops whatever is under way.
class LevelDraw {
public:
    using Handler = std::function<void(const ChallengeLevel&)>;

    /// `on_stored` is called once the level can be ridden; after a failure, never.
    LevelDraw(Scene& scene, Handler on_stored) : scene_(scene), on_stored_(std::move(on_stored)) {}

    /// For the run's level of that number, from 1.
    void start(int level_number);

private:
    void on_row(const Answer<LevelRow>& row);
    void on_text(const ChallengeLevel& level, const Answer<std::string>& text);
    void draw_another();

    Scene& scene_;
    Handler on_stored_;
    int level_number_ = 1;
    int redraws_ = 0;
};

}  // namespace kestrane::career
