// The strip along the top of the menus: player level and experience, coins, medal points. It also keeps those counts.
#pragma once

#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane {

class Game;

struct ExperienceLevel {
    int level;
    /// The total that the bar counts toward.
    double next_threshold;
};

ExperienceLevel experience_level(double total);

class Hud {
public:
    explicit Hud(Game& game);

    /// Coins and medal points, and for a signed-in player the experience too.
    void show();
    void hide();
    /// The experience strip alone and without the nick, moved by `offset`, until the next `show` or `hide`.
    void show_experience_at(Vec2 offset);

    /// Recounts the medal points from the medal files.
    void get_med();
    /// Points that the medal files do not hold yet; the next recount replaces them.
    void add_medal_points(int points);
    int medal_points() const { return medal_points_; }

    /// Changes the balance and saves it. A negative amount spends; prices are the caller's to check.
    void add_money(double amount);

    /// Takes a new experience total. One that is negative or not finite changes nothing.
    void player_get_score_offline(double total);
    int player_level() const { return player_level_; }

private:
    void build_experience();
    void build_counters();
    void place_experience(Vec2 offset, bool with_nick);
    void follow_game_state();

    Game& game_;
    int medal_points_ = 0;
    int player_level_ = 0;
    double shown_money_ = 0;

    Group experience_, experience_readings_, counters_;
    Shape player_menuP_;
    Text player_nick_, player_score_, level_text_, t_money_all_, t_med_all_;
};

}  // namespace kestrane
