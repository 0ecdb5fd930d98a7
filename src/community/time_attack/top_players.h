// The time-attack screen's panel of the players with the most experience. It is open for as long as it exists.
#pragma once

#include <functional>
#include <vector>

#include "race/table/score_table.h"
#include "shell/server/server.h"

namespace kestrane::community {

class TopPlayers {
public:
    TopPlayers(Game& game, const Group& parent, std::function<void()> on_close);
    ~TopPlayers();

private:
    void show(const ScoreRows& players);

    Scope scope_;
    Group panel_;
    race::ScoreTable table_;
    std::vector<Text> levels_;
    RequestHandle request_;
};

}  // namespace kestrane::community
