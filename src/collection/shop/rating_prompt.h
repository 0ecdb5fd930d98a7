// Asks the player for a review, and reports the answer.
#pragma once

#include <functional>

#include "platform/time/scope.h"
#include "shell/server/probes.h"

namespace kestrane {
class Game;
}

namespace kestrane::collection {

/// A member of its scene.
class RatingPrompt {
public:
    struct Answers {
        /// Accepted, with the network up. The prompt stays until it is closed.
        std::function<void()> rate;
        /// Declined with the cross.
        std::function<void()> crest;
    };

    explicit RatingPrompt(Game& game);

    /// Opens on top of `parent`, whose coordinates must be the screen's.
    void f_game(const Group& parent, const Answers& answers);
    void close();

private:
    void add_question() const;
    void add_okay(const std::function<void()>& rate);
    void add_cross(const std::function<void()>& crest);

    Game& game_;
    Scope scope_;
    Group layer_;
    ProbeHandle probe_;
};

}  // namespace kestrane::collection
