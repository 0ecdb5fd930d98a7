/*
 * Picks random levels for challenges and races from the ranked sets of LevelLists. Each draw turns
 * a random number into a rank and falls back to a wider choice when a set has nothing to give.
 */
#include "server/store/draws.h"

#include <sodium.h>

#include <algorithm>

namespace kestrane::backend {
namespace {

size_t random_below(size_t bound) {
    return randombytes_uniform(static_cast<std::uint32_t>(bound));
}

/// A random member of the set but for the excluded ones.
std::optional<Id> draw_from(LevelLists& lists, LevelSet set, const std::vector<Id>& excluded) {
    // Only excluded levels that are in the set may reduce its size; each should be given once.
    std::vector<Id> members;
    std::copy_if(excluded.begin(), excluded.end(), std::back_inserter(members),
                 [&](Id level) { return lists.contains(set, level); });
    const size_t size = lists.size(set);
    if (size <= members.size()) return std::nullopt;

    // Counts past the excluded ranks at or below the drawn one, lowest first.
    std::vector<size_t> skipped;
    for (const Id level : members) skipped.push_back(lists.rank_of(set, level));
    std::sort(skipped.begin(), skipped.end());
    size_t rank = random_below(size - members.size());
    // With five levels and ranks 1 and 3 taken, the draw is 0 to 2: 0 stays, 1 becomes 2, and 2
    // becomes 4.
    for (const size_t taken : skipped) rank += taken <= rank ? 1 : 0;
    return lists.at(set, rank);
}

}  // namespace

std::optional<Id> draw_challenge_level(LevelLists& lists, size_t step) {
    for (const LevelSet set : {LevelSet::proven, LevelSet::by_date}) {
        const size_t levels = lists.size(set);
        if (levels == 0) continue;
        const size_t piles = std::min(kChallengeSteps, levels);
        const size_t pile = step % piles;
        // Ten levels in four piles: pile 1 holds ranks 1, 5 and 9, pile 3 only 3 and 7. No pile is
        // empty, as there are never more piles than levels.
        const size_t pile_size = (levels - pile + piles - 1) / piles;
        return lists.at(set, pile + piles * random_below(pile_size));
    }
    return std::nullopt;
}

std::optional<Id> draw_race_level(LevelLists& lists, const std::vector<Id>& avoided) {
    if (const auto level = draw_from(lists, LevelSet::raceable, avoided)) return level;
    if (const auto level = draw_from(lists, LevelSet::untricky, avoided)) return level;
    return draw_from(lists, LevelSet::untricky, {});
}

}  // namespace kestrane::backend
