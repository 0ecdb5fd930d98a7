// The level's fifteen best from the server, over the pause and end menus; the player's own row in gold.
#pragma once

#include <optional>

#include "platform/display/group.h"
#include "platform/net/network.h"
#include "race/end/rules.h"
#include "race/table/score_table.h"
#include "ride/ride.h"
#include "shell/server/probes.h"

namespace kestrane::race {

class LeaderboardPanel {
public:
    explicit LeaderboardPanel(ride::Ride& ride);
    LeaderboardPanel(const LeaderboardPanel&) = delete;
    LeaderboardPanel& operator=(const LeaderboardPanel&) = delete;

    /// From the icon: only in the pause and end menus of a level that the server ranks.
    void open();
    void closeLeaderboard();
    bool is_open() const { return table_.has_value(); }

private:
    /// Once the game server's host has answered the probe.
    void show_or_refuse(bool online);
    void show_highscores();
    void ask();

    ride::Ride& ride_;
    RideKind kind_;
    Group leaderboardGroup_;
    std::optional<ScoreTable> table_;
    RequestHandle request_;
    ProbeHandle probe_;
    int resends_left_ = 0;
};

}  // namespace kestrane::race
