// The time-attack race's clock. It runs from round to round, across changes of scene, until it is stopped.
#pragma once

#include <string>
#include <string_view>

#include "platform/time/scope.h"

namespace kestrane {

class Game;

/// The words before the count of `RaceClock::label`.
struct RaceClockWords {
    std::string_view before_first_tick, until_start, until_end;
    /// Whether the words are keys of the text tables, or shown as they stand.
    bool translated = true;
};
inline constexpr RaceClockWords kTranslatedClockWords{"time to start:", "starting:", "time to end:"};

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
    void use_words(const RaceClockWords& words) { words_ = words; }

private:
    void checkTimeUpdate();
    std::string word(std::string_view text) const;

    Game& game_;
    Scope scope_;
    RaceClockWords words_ = kTranslatedClockWords;
    int period_ = 0;
    /// The frame from which the period counts.
    std::optional<std::int64_t> first_frame_;
    std::optional<int> seconds_left_;
};

}  // namespace kestrane
