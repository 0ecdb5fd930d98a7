/*
 * Decides, with functions that keep no state, what a ride's end offers and what its result is
 * worth. `end_after_finish` yields a menu and an `EndFinal`; that pair, with the `RideKind`, is
 * what `menu_entries`, `shows` and `next_acts` take to settle the keyboard order, the visible
 * elements and whether Next works. Medals, the difference to the best and the improvement test
 * rest on `beats`, which flips direction for trick scores. `previous_rank_from` turns the server's
 * reply into the earlier rank that `experience_for` needs.
 */
#include "race/end/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/files/json.h"
#include "platform/files/number_text.h"
#include "shell/ui/look.h"
#include "shell/way_back.h"

namespace kestrane::race {
namespace {

using ride::Menu;

/// The career's last level, after which Next shows the credits.
constexpr int kLastWorld = 24;
constexpr int kLastLevelOfLastWorld = 6;

/// What the server says of a player whose earlier result it no longer ranks.
constexpr std::string_view kNewRank = "new";
// Worse than the widest tier, so each tier reached counts as new, yet not 0, so the
// first-completion points stay out: rank 8 after "new" earns 10 + 20 = 30.
constexpr int kNewRankCountsAs = 99999;

struct Tier {
    int reached_by;  ///< The worst rank that is in the tier.
    int points;
    std::string_view text_key;
};

constexpr int kFirstCompletionPoints = 5;
constexpr std::string_view kFirstCompletion = "level completed";
// Tiers add up: a first completion at rank 2 earns 5 + 10 + 20 + 50 = 85 points.
constexpr std::array<Tier, 3> kTiers{{{100, 10, "Top 100"}, {10, 20, "Top 10"}, {3, 50, "Top 3"}}};

constexpr Color kFaster{0, 1, 0};

// Strict both ways: a trick score must be higher, a time lower, and a tie beats nothing.
bool beats(double result, double threshold, bool trick) {
    return trick ? result > threshold : result < threshold;
}

bool has_list_to_go_on(RideKind kind) {
    return kind.career() || kind.own();
}

}  // namespace

// Here `ended` comes with `last` or `credits`, never with `more`, which the functions below read
// as time run out. Career world 24, level 6 of 6 gives `credits`; world 23, level 6 of 6 gives
// `last`, as does a race or published level whatever its number.
EndState end_after_finish(RideKind kind, int level, int level_count, int world) {
    if (!has_list_to_go_on(kind) || level >= level_count) {
        const bool game_complete = kind.career() && world == kLastWorld && level == kLastLevelOfLastWorld;
        return {Menu::ended, game_complete ? EndFinal::credits : EndFinal::last};
    }
    return {Menu::finished, EndFinal::more};
}

std::vector<Entry> menu_entries(Menu menu, RideKind kind, EndFinal endfinal) {
    using enum Entry;
    const bool has_third = kind.own() || kind.published();
    switch (menu) {
        case Menu::pause:
            return has_third ? std::vector{resume, restart, Entry::third, quit} : std::vector{resume, restart, quit};
        case Menu::finished:
            return kind.own() ? std::vector{next, restart, Entry::third, quit} : std::vector{next, restart, quit};
        case Menu::ended:
            // A challenge level that was finished goes on, or starts again; one whose time ran out offers the rest.
            if (kind.challenge && endfinal != EndFinal::more) return {next, restart};
            return has_third ? std::vector{restart, Entry::third, quit} : std::vector{restart, quit};
        default: return {};
    }
}

std::optional<bool> shows(Element element, Menu menu, RideKind kind, EndFinal endfinal) {
    const bool riding = menu == Menu::none, paused = menu == Menu::pause;
    const bool over = menu == Menu::finished || menu == Menu::ended;
    const bool finished_last = menu == Menu::ended && endfinal != EndFinal::more;
    // Hides while riding, answers `shown` in the pause, finished and ended menus, and leaves the
    // element alone in others, such as `reward`.
    const auto in_menus = [&](bool shown) -> std::optional<bool> {
        if (riding) return false;
        if (paused || over) return shown;
        return std::nullopt;
    };
    switch (element) {
        case Element::resume: return menu == Menu::out_of_lives ? std::nullopt : std::optional(paused);
        case Element::restart:
            if (menu == Menu::race_over) return false;
            return in_menus(true);
        case Element::quit:
            if (menu == Menu::race_over) return false;
            // A finished challenge offers just Next and Restart, so Quit and the third button go,
            // in step with `menu_entries`.
            return in_menus(!(finished_last && kind.challenge));
        case Element::third: return in_menus((kind.own() || kind.published()) && !(finished_last && kind.challenge));
        case Element::next:
            if (riding || paused) return false;
            if (menu == Menu::finished) return !kind.race();
            if (menu == Menu::ended) return finished_last && (kind.career() || kind.challenge);
            return std::nullopt;
        case Element::leaderboard: return in_menus(kind.ranked());
        case Element::replay: return in_menus(over && !kind.race());
        case Element::subscribe:
            if (riding) return false;
            return kind.perexod == Perexod::online && (paused || finished_last) ? std::optional(true) : std::nullopt;
        case Element::like:
            if (riding || paused) return false;
            return finished_last && (kind.perexod == Perexod::online || kind.race()) ? std::optional(true)
                                                                                     : std::nullopt;
        case Element::headline:
            if (menu == Menu::finished || menu == Menu::reward || finished_last) return true;
            return std::nullopt;
        case Element::pause_hints: return riding || paused ? std::optional(paused) : std::nullopt;
        case Element::end_hints:
            if (riding || paused) return false;
            return over || menu == Menu::race_over ? std::optional(true) : std::nullopt;
    }
    return std::nullopt;
}

// Follows the same conditions as `Element::next` in `shows`; change them together, or a visible
// Next would do nothing.
bool next_acts(Menu menu, RideKind kind, EndFinal endfinal) {
    if (kind.race()) return false;
    if (menu == Menu::finished) return true;
    return menu == Menu::ended && endfinal != EndFinal::more && (kind.career() || kind.challenge);
}

std::string_view quit_scene(RideKind kind) {
    // Tested first because a challenge is also `online`, which the switch would hand to
    // `scene_before`.
    if (kind.challenge) return "selectChallenge";
    switch (kind.perexod) {
        case Perexod::userlevels: return "selectlevelEdit";
        case Perexod::my: return "selectlevelInet";
        case Perexod::multiplayer: return "selectOnlineLevel";
        default: return scene_before(kind.perexod);
    }
}

int MedalJudgement::newly_earned() const {
    int count = 0;
    for (int medal = 0; medal < kMedalCount; ++medal) count += reached[medal] && !held[medal];
    return count;
}

int MedalJudgement::coins() const {
    int coins = 0;
    // A medal held before pays nothing again: silver and gold newly reached over a held bronze
    // give 30 + 50 = 80.
    for (int medal = 0; medal < kMedalCount; ++medal) coins += reached[medal] && !held[medal] ? kMedalCoins[medal] : 0;
    return coins;
}

// With times of 30, 25 and 20 for bronze, silver and gold, a run of 24 over a stored 28 holds
// bronze and reaches bronze and silver, so it newly earns silver alone.
MedalJudgement judge_medals(double result, double held_best, const Thresholds& thresholds, bool trick) {
    const std::array<double, kMedalCount> by_medal{thresholds.bronze, thresholds.silver, thresholds.gold};
    MedalJudgement judgement;
    for (int medal = 0; medal < kMedalCount; ++medal) {
        const bool not_zero_for_gold = medal < kMedalCount - 1 || result > 0;
        // A stored 0 means no best; unchecked, it would beat any positive time threshold and count
        // as held medals.
        judgement.held[medal] = held_best > 0 && beats(held_best, by_medal[medal], trick);
        judgement.reached[medal] = beats(result, by_medal[medal], trick) && not_zero_for_gold;
        // Medals run upward, so the last assignment leaves the highest newly earned one.
        if (judgement.reached[medal] && !judgement.held[medal]) judgement.title = medal;
    }
    // A result equal to the bronze threshold neither reaches bronze nor misses it.
    judgement.misses_bronze = trick ? result < thresholds.bronze : result > thresholds.bronze;
    // A trick level names the tier of the run, even one that was held.
    if (trick) {
        judgement.title.reset();
        for (int medal = 0; medal < kMedalCount; ++medal) {
            if (judgement.reached[medal]) judgement.title = medal;
        }
    }
    return judgement;
}

std::optional<Delta> delta_to_best(double result, double best, bool trick) {
    // Past this line there is a best and the results differ, so the sign is certain.
    if (best == 0 || result == best) return std::nullopt;
    const bool better = improves_on(result, best, trick);
    const double difference = result - best;
    const std::string number = trick ? fmt::format("{:.0f}", difference) : fmt::format("{:.3f}", difference);
    // A negative number brings its own minus; only the plus has to be added.
    return Delta{difference > 0 ? "+" + number : number, better ? kFaster : kRed};
}

bool improves_on(double result, double best, bool trick) {
    return best == 0 || beats(result, best, trick);
}

// Only tiers not reached before pay: from rank 50 to 8 the Top 100 is old, so Top 10 alone gives
// 20 points.
Experience experience_for(int previous_rank, int rank) {
    Experience experience;
    if (rank <= 0) return experience;
    if (previous_rank == 0) {
        experience.parts.push_back(kFirstCompletion);
        experience.points += kFirstCompletionPoints;
    }
    for (const Tier& tier : kTiers) {
        const bool newly = previous_rank == 0 || previous_rank > tier.reached_by;
        if (newly && rank <= tier.reached_by) {
            experience.parts.push_back(tier.text_key);
            experience.points += tier.points;
        }
    }
    return experience;
}

std::optional<int> previous_rank_from(const std::string& reply) {
    if (reply == kNewRank) return kNewRankCountsAs;
    const std::optional<int> rank = whole_number(Json::parse(reply).as_number());
    // An empty optional compares below 0, so a reply without a whole number and a negative rank
    // both give nothing. A 0 passes, and `experience_for` takes it as a first completion.
    return rank >= 0 ? rank : std::nullopt;
}

std::string levelQueryName(std::string_view title) {
    std::string name(title);
    // The `unsigned char` matters: `isspace` is undefined for most negative values, which bytes
    // beyond ASCII can have as plain `char`.
    std::ranges::replace_if(
        name, [](unsigned char c) { return std::isspace(c) != 0; }, '_');
    return name;
}

}  // namespace kestrane::race
