/*
 * Checks which cards a chest can draw and what it pays once too few are left. Ownership is built
 * from the candidate lists themselves, which brings a pool to an exact number of unowned cards.
 * Chances are measured as shares over many draws from a fixed seed.
 */
#include "collection/catalogue/draw.h"

#include <gtest/gtest.h>

namespace kestrane::collection {
namespace {

constexpr int kDraws = 400;

/// Owns all but `left` of each pool's candidates.
OwnedCards all_but(std::size_t left) {
    OwnedCards owned;
    for (const CardPool pool : {CardPool::regular, CardPool::gold}) {
        // Asked for with nothing owned, so the list is the full pool; its first `left` entries
        // stay unowned.
        const std::vector<const Item*> candidates = draw_candidates(pool, {});
        for (std::size_t i = left; i < candidates.size(); ++i) owned.names.emplace_back(candidates[i]->name);
    }
    return owned;
}

/// The share of a chest's rewards that pass the test.
template <class Test>
double share(ChestKind kind, const OwnedCards& owned, bool signed_in, Test test) {
    // Every call starts from the same seed, so a share does not depend on which tests ran before.
    Random random(1);
    int passed = 0;
    for (int i = 0; i < kDraws; ++i) passed += test(draw_reward(kind, owned, signed_in, random));
    return static_cast<double>(passed) / kDraws;
}

TEST(Draw, ChoosesAmongUnownedMedalCardsWhileFourAreLeft) {
    EXPECT_EQ(draw_candidates(CardPool::regular, {}).size(), 67);
    // A name that no item bears must not disturb the count.
    EXPECT_EQ(draw_candidates(CardPool::gold, {{"Punk", "Nobody"}}).size(), 52);

    Random random(1);
    const OwnedCards owned = all_but(4);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(owned.contains(test_card(CardPool::gold, owned, random)->name));
    // Four unowned cards are the least a pool draws from; with three it gives nullptr.
    EXPECT_EQ(test_card(CardPool::gold, all_but(3), random), nullptr);
}

TEST(Draw, GoldCardsComeFromLegendaryChestsAndOneEpicChestInEight) {
    // Reads the card unchecked, which holds only while the pools are full enough to give one.
    const auto is_gold = [](const Reward& reward) { return reward.card->is_gold(); };
    EXPECT_EQ(share(ChestKind::rare, {}, true, is_gold), 0);
    EXPECT_NEAR(share(ChestKind::epic, {}, true, is_gold), 0.125, 0.05);
    EXPECT_EQ(share(ChestKind::legendary, {}, true, is_gold), 1);
}

TEST(Draw, WithoutCardsEachChestPaysFromItsOwnRowAndOnlyTheSignedInGetExperience) {
    // With no candidate left in either pool, each draw has to pay something other than a card.
    const OwnedCards owned = all_but(0);
    const auto coins = [](int low, int high) {
        // Captured by value because the returned test outlives low and high.
        return [=](const Reward& r) { return r.type == Reward::Type::money && r.amount >= low && r.amount <= high; };
    };
    EXPECT_EQ(share(ChestKind::rare, owned, false, coins(20, 300)), 1);
    // For a share of 0.8 over 400 draws the standard deviation is 0.02, so the tolerance is three
    // of them.
    EXPECT_NEAR(share(ChestKind::rare, owned, false, coins(20, 50)), 0.8, 0.06);
    EXPECT_EQ(share(ChestKind::legendary, owned, false, coins(200, 2500)), 1);
    EXPECT_NEAR(share(ChestKind::epic, owned, true, coins(100, 2500)), 0.5, 0.08);
}

}  // namespace
}  // namespace kestrane::collection
