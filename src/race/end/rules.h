// The rules of a ride's end, apart from any screen: which menu follows a finish, what each menu offers, where Quit
// leads, which medals a result earns, and what a new rank is worth.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_file/level.h"
#include "platform/core/color.h"
#include "ride/ride.h"
#include "shell/state/game_state.h"

namespace kestrane::race {

/// What Next does after an end menu.
enum class EndFinal {
    more,     ///< Goes on to the next level of the list; also a trick level's time ran out.
    last,     ///< The list has ended, or the level belongs to none.
    credits,  ///< The career's very last level: the credits follow.
};

/// Where the ride came from, as far as the menus care.
struct RideKind {
    Perexod perexod = Perexod::playlevels;
    bool challenge = false;

    static RideKind of(const GameState& gWS) { return {gWS.perexod, gWS.Challenge && gWS.perexod == Perexod::online}; }
    bool career() const { return perexod == Perexod::playlevels; }
    bool own() const { return perexod == Perexod::userlevels; }
    /// Another player's published level, or the player's own published one: these have a third button.
    bool published() const { return perexod == Perexod::online || perexod == Perexod::my; }
    bool race() const { return perexod == Perexod::multiplayer; }
    /// The server keeps records for these.
    bool ranked() const { return career() || published() || race(); }
};

struct EndState {
    ride::Menu menu;
    EndFinal endfinal;
};

/// The menu that a finish ends in. `level` and `level_count` count within the list, from 1.
EndState end_after_finish(RideKind kind, int level, int level_count, int world);

/// The entries of a menu in the order that the keyboard reaches them.
enum class Entry { resume, restart, next, third, quit };

/// `third` is Edit, the author button or Delete. Empty where nothing is highlighted.
std::vector<Entry> menu_entries(ride::Menu menu, RideKind kind, EndFinal endfinal);

/// What the menus lay over the ride, besides shade, head-up texts and pads.
enum class Element {
    resume,
    restart,
    next,
    quit,
    third,
    leaderboard,
    replay,
    subscribe,
    like,
    headline,  ///< "You Win!", or the medal reached.
    pause_hints,
    end_hints,
};

/// Nothing where the menu leaves the element as it was.
std::optional<bool> shows(Element element, ride::Menu menu, RideKind kind, EndFinal endfinal);

/// Whether Next, pressed in this menu, leads anywhere. It never does in a race, nor after a trick level's time ran out.
bool next_acts(ride::Menu menu, RideKind kind, EndFinal endfinal);

/// The screen that Quit returns to.
std::string_view quit_scene(RideKind kind);

/// Bronze, silver and gold, in the order in which they are awarded.
inline constexpr int kMedalCount = 3;
inline constexpr std::array<int, kMedalCount> kMedalCoins{20, 30, 50};
inline constexpr std::array<std::string_view, kMedalCount> kMedalTitles{"Bronze Achieved!", "Silver Achieved!",
                                                                        "Gold Achieved!"};
inline constexpr std::array<Color, kMedalCount> kMedalColors{Color{0.84, 0.498, 0.196}, Color{0.752, 0.752, 0.752},
                                                             Color{1, 0.84, 0}};

struct MedalJudgement {
    /// By bronze, silver, gold: held before this run, and reached by it.
    std::array<bool, kMedalCount> held{}, reached{};
    /// The medal whose title the headline ends on, if any.
    std::optional<int> title;
    /// Beyond the bronze threshold on the wrong side: slower, or fewer points. Such a result shows no ranks.
    bool misses_bronze = false;

    int newly_earned() const;
    int coins() const;
};

/// A result equal to a threshold earns nothing, and a result of 0 never earns gold. `held_best` is the stored best
/// before the run, 0 for none.
MedalJudgement judge_medals(double result, double held_best, const Thresholds& thresholds, bool trick);

/// The difference to the best of this visit: "-0.512" in green for a faster time, "+3" in red for a lower score.
struct Delta {
    std::string text;
    Color color;
};

/// Nothing when there is no earlier best, or the results are equal.
std::optional<Delta> delta_to_best(double result, double best, bool trick);

/// Whether a result is better than the visit's best, which is 0 while there is none.
bool improves_on(double result, double best, bool trick);

/// The experience that a new rank earns: its parts are text keys, joined by " + " on screen.
struct Experience {
    std::vector<std::string_view> parts;
    int points = 0;  ///< As shown; the player is granted twice as many.
};

/// `previous_rank` is 0 for a first completion; a previous rank of "new" counts as 99999.
Experience experience_for(int previous_rank, int rank);

/// The player's rank before the upload, from the server's reply: a whole number, or "new".
std::optional<int> previous_rank_from(const std::string& reply);

/// The level's name in the server's tables: its title with every blank as "_".
std::string levelQueryName(std::string_view title);

}  // namespace kestrane::race
