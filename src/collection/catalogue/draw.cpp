/*
 * Decides the content of a chest in two stages: first a card from the pool that fits the chest,
 * then, if too few cards are left there, an amount of experience or coins. draw_reward runs both
 * stages and also rolls for the upgrade of an epic chest, which changes the pool and usually the
 * payout.
 */
#include "collection/catalogue/draw.h"

#include <array>

namespace kestrane::collection {
namespace {

constexpr std::size_t kFewestCandidates = 4;

// Odds, as one case in so many.
constexpr int kEpicUpgradeOdds = 8;
/// An upgraded epic chest without a card pays as a legendary one, but for this case.
constexpr int kUpgradeLostOdds = 5;
constexpr int kExperienceOdds = 2;
constexpr int kNextRangeOdds = 5;

struct Range {
    int low, high;
};

/// From the usual to the rarest.
using Ranges = std::array<Range, 3>;

struct Payout {
    Ranges money, xp;
};

constexpr Payout kRarePayout{{{{20, 50}, {50, 100}, {100, 300}}}, {{{100, 300}, {300, 600}, {600, 2000}}}};
constexpr Payout kEpicPayout{{{{100, 200}, {200, 300}, {300, 700}}}, {{{300, 600}, {600, 1000}, {1000, 3000}}}};
constexpr Payout kLegendaryPayout{{{{200, 400}, {400, 600}, {600, 2500}}}, {{{500, 700}, {700, 1300}, {1300, 3500}}}};

const Payout& payout_of(ChestKind kind) {
    if (kind == ChestKind::rare) return kRarePayout;
    return kind == ChestKind::epic ? kEpicPayout : kLegendaryPayout;
}

bool one_in(int cases, Random& random) {
    return random.between(1, cases) == 1;
}

// Starts at the usual range and moves up while a 1 in 5 roll succeeds, so the three ranges come up
// in 80, 16 and 4 percent of cases. A rare chest that pays coins thus reaches 100 to 300 once in
// 25.
int draw_amount(const Ranges& ranges, Random& random) {
    std::size_t range = 0;
    while (range + 1 < ranges.size() && one_in(kNextRangeOdds, random)) ++range;
    return random.between(ranges[range].low, ranges[range].high);
}

}  // namespace

std::vector<const Item*> draw_candidates(CardPool pool, const OwnedCards& owned) {
    // The first card of a career is always won with medals.
    const Item* first_head = &items_of(Category::head).front();
    std::vector<const Item*> candidates;
    for (const Item& item : catalogue()) {
        // The first head is compared by address, which works because both pointers lead into the
        // one list behind catalogue().
        const bool in_pool = item.is_gold() == (pool == CardPool::gold) && !item.is_default() && &item != first_head;
        if (in_pool && item.unlock.by_medals() && !owned.contains(item.name)) candidates.push_back(&item);
    }
    return candidates;
}

const Item* test_card(CardPool pool, const OwnedCards& owned, Random& random) {
    const std::vector<const Item*> candidates = draw_candidates(pool, owned);
    // This check also keeps an empty list from the index below, whose upper bound would be -1.
    if (candidates.size() < kFewestCandidates) return nullptr;
    return candidates[random.between(0, static_cast<int>(candidates.size()) - 1)];
}

Reward draw_reward(ChestKind kind, const OwnedCards& owned, bool signed_in, Random& random) {
    const bool upgraded = kind == ChestKind::epic && one_in(kEpicUpgradeOdds, random);
    const CardPool pool = upgraded || kind == ChestKind::legendary ? CardPool::gold : CardPool::regular;
    if (const Item* card = test_card(pool, owned, random)) return {Reward::Type::card, card};

    // The second roll is made only after an upgrade. With too few gold cards left, 1/8 of epic
    // chests are upgraded and 4/5 of those pay as legendary, which is one epic chest in ten.
    const Payout& payout = payout_of(upgraded && !one_in(kUpgradeLostOdds, random) ? ChestKind::legendary : kind);
    if (signed_in && one_in(kExperienceOdds, random))
        return {Reward::Type::xp, nullptr, draw_amount(payout.xp, random)};
    return {Reward::Type::money, nullptr, draw_amount(payout.money, random)};
}

}  // namespace kestrane::collection
