// The way into the time-attack race: the round's level and clock. No menu leads here.
#pragma once

#include <optional>

#include "community/time_attack/round.h"
#include "community/time_attack/top_players.h"
#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tile.h"
#include "shell/scene.h"

namespace kestrane::community {

class TimeAttackScreen : public Scene {
public:
    explicit TimeAttackScreen(Game& game);

private:
    void add_controls();
    void ask_for_level();
    void show_level(const RaceLevel& round);
    void follow_clock();
    void join();
    void toggle_top_players();
    void stop_clock_and_leave(std::string_view scene);

    MenuFrame frame_;
    Text loading_, clock_label_;
    /// Empty while a round's level is awaited.
    std::optional<LevelRow> level_;
    std::optional<LevelTile> tile_;
    Text ready_;
    std::optional<TopPlayers> top_players_;
    bool has_shown_level_ = false;
    bool asked_this_round_ = false;
    bool joins_next_round_ = false;
    /// One visit downloads one level at most.
    bool has_joined_ = false;
};

}  // namespace kestrane::community
