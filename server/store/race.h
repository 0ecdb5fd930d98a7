// The time-attack race: the level of each round, the racers' times and their ghosts.
#pragma once

#include "server/store/levels.h"
#include "server/store/records.h"

namespace kestrane::backend {

using Round = std::int64_t;

inline constexpr UnixTime kRoundSeconds = 180;

/// Rounds start when the minutes are a multiple of 3.
constexpr Round round_at(UnixTime time) {
    return time / kRoundSeconds;
}

class Race {
public:
    Race(Database& database, Levels& levels, Records& records)
        : database_(database), levels_(levels), records_(records) {}

    /// Drawn when first asked for, and then the same for everybody. Empty when no level can be raced.
    std::optional<Listing> level(Round round);
    /// The ghost is kept when the time is the racer's best of the round.
    void submit(Round round, Id player, double seconds, std::string_view ghost);
    /// Of the last round in which the player finished.
    std::optional<std::string> ghost(Id player);

private:
    /// Notes the round, so that it is cleared away in its turn, and clears away those long over.
    void open(Round round);
    std::optional<Id> drawn_level(Round round);

    Database& database_;
    Levels& levels_;
    Records& records_;
};

}  // namespace kestrane::backend
