// The strip along the top of the menus: player level and experience, coins, medal points. It also keeps those counts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/color.h"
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

/// The bar's reading, "total/threshold", in whole numbers; a total past the highest level's threshold reads as that
/// (`count_text`).
std::string experience_reading(double total);

/// What the strip shows before the first experience total arrives.
struct HudPlaceholder {
    std::string_view level, score;
    /// The share of the bar still to earn.
    double to_earn;
};

/// The plate of the nick, in the strip's points, which run as on an 800 by 480 screen and follow its right edge.
inline constexpr Box kHudNickBox{373, 13.5, 573, 38.5};
/// The plate of the coins, likewise.
inline constexpr Box kHudCoinBox{578, 13.5, 690, 38.5};

/// How the strip draws the experience and the medal sign, in the strip's points.
struct HudForm {
    /// The bar, over the nick's black plate; a cover over its right part stands for what is still to earn.
    Box bar;
    Color cover;
    /// Text sizes in points.
    double nick_size, score_size;
    /// Where the level number ends on the right; none centres it in its box.
    std::optional<double> level_right;
    /// None shows the counts of an experience total of 0 from the start.
    std::optional<HudPlaceholder> placeholder;
    /// See `add_medal_stack`.
    double medal_step;
};
extern const HudForm kHudForm;

class Hud {
public:
    explicit Hud(Game& game);

    /// Draws the strip anew in another form, with the counts that it holds.
    void take_form(const HudForm& form);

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
    const HudForm* form_ = &kHudForm;
    int medal_points_ = 0;
    int player_level_ = 0;
    double shown_money_ = 0;

    Group experience_, experience_readings_, counters_;
    Shape player_menuP_;
    Text player_nick_, player_score_, level_text_, t_money_all_, t_med_all_;
};

}  // namespace kestrane
