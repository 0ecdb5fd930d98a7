// The ghosts of a time-attack round's three best racers, and the trace from which the player's own is made.
#pragma once

#include <array>
#include <optional>

#include "race/replay/ghost_rider.h"
#include "shell/server/replies.h"

namespace kestrane::race {

/// Does nothing outside the online race.
class RaceGhosts {
public:
    explicit RaceGhosts(ride::Ride& ride);
    RaceGhosts(const RaceGhosts&) = delete;
    RaceGhosts& operator=(const RaceGhosts&) = delete;

    /// Takes a last sample, and gives the player's ghost record as the race's upload carries it.
    std::string upload_body();

private:
    void shadow_write();
    void take_list(const ScoreRows& best);
    void download(const std::string& nick, int slot);
    void start_ghost(int slot);
    void step();
    void take_sample();

    ride::Ride& ride_;
    std::vector<GhostSample>& replay_player_s_;
    std::array<std::optional<GhostRider>, 3> ghosts_;
    int tnadd_ = 0;  ///< Frames since the last sample.
};

}  // namespace kestrane::race
