// The time-attack race's clock. It runs from round to round, across changes of scene, until it is stopped.
#pragma once

#include <string>

#include "platform/time/scope.h"

namespace kestrane {

class Game;

class RaceClock {
public:
    static constexpr int kRoundSeconds = 180;
    /// Riding goes on while the seconds left, `gWS.timeGlob`, run from the first of these down to the second.
    static constexpr int kStartsAt = 175, kEndsAt = 10;

    explicit RaceClock(Game& game);

    /// With the seconds left in the current round; restarts the count if it runs.
    void start_race_timer(int seconds);
    /// `gWS.timeGlob` keeps its last value.
    void stop_race_timer();

    /// How long until the race starts or ends, in words.
    std::string label() const;

private:
    void checkTimeUpdate();

    Game& game_;
    Scope scope_;
    int period_ = 0;
    /// The frame from which the period counts.
    std::optional<std::int64_t> first_frame_;
    std::optional<int> seconds_left_;
};

}  // namespace kestrane
