// The time-attack screen's panel of the players with the most experience. It is open for as long as it exists.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "race/table/score_table.h"
#include "shell/server/awaited_answer.h"
#include "shell/ui/cover_layer.h"

namespace kestrane::community {

class TopPlayers {
public:
    using Players = AwaitedAnswer<ScoreRows>;

    /// Asks for the players, unless a panel that its screen had open before the screen was built anew for another
    /// shape of the window hands them on: then it shows what that one showed, or waits for its reply.
    TopPlayers(Scene& scene, std::function<void()> on_close, std::shared_ptr<Players> handed_on = nullptr);
    ~TopPlayers();
    TopPlayers(const TopPlayers&) = delete;
    TopPlayers& operator=(const TopPlayers&) = delete;

    /// For a panel built anew in this one's place; this one shows no answer from then on.
    std::shared_ptr<Players> hand_on();

private:
    void show(const ScoreRows& players);

    Scope scope_;
    /// Its veil dims the counters too.
    CoverLayer cover_;
    Group panel_;
    race::ScoreTable table_;
    std::vector<Text> levels_;
    std::shared_ptr<Players> players_;
};

}  // namespace kestrane::community
