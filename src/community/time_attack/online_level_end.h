// What lies over the ride between two time-attack rounds: the results and the award, then the next level.
#pragma once

#include <optional>
#include <vector>

#include "community/time_attack/round.h"
#include "race/table/score_table.h"
#include "shell/scene.h"

namespace kestrane::ride {
class Ride;
}

namespace kestrane::community {

class OnlineLevelEnd {
public:
    /// Shows the results and pays the award.
    explicit OnlineLevelEnd(Scene& scene);
    OnlineLevelEnd(const OnlineLevelEnd&) = delete;
    OnlineLevelEnd& operator=(const OnlineLevelEnd&) = delete;

    /// Waits for the server to name the next level, and leaves it in the game state for the ride's restart.
    void show_next_level();

private:
    void show_results(const ScoreRows& rows);
    void show_not_finished();
    void claim(int award);
    void show_award(int award);
    void count_up(int award, double total);
    void ask_for_next_level();
    void show_level(const LevelRow& level);

    Scope& scope_;
    Game& game_;
    Group view_, results_, award_line_;
    Text title_;
    std::optional<race::ScoreTable> table_;
    std::vector<Text> awards_;
};

/// Lays the overlay over a ride of the time-attack race: the results as each round closes, and the next round's level
/// before the next round begins, when the ride restarts on it. Other rides are left alone.
void follow_race_rounds(ride::Ride& ride);

}  // namespace kestrane::community
