#include "server/store/draws.h"

#include <sodium.h>

#include <algorithm>

namespace kestrane::backend {
namespace {

size_t random_below(size_t bound) {
    return randombytes_uniform(static_cast<std::uint32_t>(bound));
}

}  // namespace

std::optional<Id> draw_challenge_level(const LevelIndex& index, size_t step) {
    for (const LevelFilter& filter : {LevelFilter(filter::Proven{}), LevelFilter(filter::All{})}) {
        const size_t levels = index.count(filter);
        if (levels == 0) continue;
        const size_t piles = std::min(kChallengeSteps, levels);
        const size_t pile = step % piles;
        const size_t pile_size = (levels - pile + piles - 1) / piles;
        const size_t offset = pile + piles * random_below(pile_size);
        return index.page(filter, {.order = Order::ascending, .offset = offset, .count = 1}).levels.front();
    }
    return std::nullopt;
}

std::optional<Id> draw_race_level(const LevelIndex& index, const std::vector<Id>& avoided) {
    const auto draw = [&index](const LevelFilter& filter, const std::vector<Id>& excluded) -> std::optional<Id> {
        auto levels = index.all(filter);
        std::erase_if(levels, [&](const LevelIndex::Entry& level) {
            return level.trick || std::find(excluded.begin(), excluded.end(), level.id) != excluded.end();
        });
        if (levels.empty()) return std::nullopt;
        return levels[random_below(levels.size())].id;
    };
    if (const auto level = draw(filter::Proven{}, avoided)) return level;
    if (const auto level = draw(filter::All{}, avoided)) return level;
    return draw(filter::All{}, {});
}

}  // namespace kestrane::backend
