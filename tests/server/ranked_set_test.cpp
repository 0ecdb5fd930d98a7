// The counted trees behind lists and boards, against a plain sorted list of their keys, in the store that the tests'
// servers use.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "server/store/ranked_set.h"
#include "server/store/store.h"
#include "tests/support/server/postgresql.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

using backend::Key;
using backend::RankedSet;

struct Shape {
    const char* name;
    int bits;
    bool distinct;
    int foot_bits;
};

/// Keys as the sets sorted by likes have them, a number below 600 over 24 bits, so that every level has several nodes
/// and changes cross each of them; repeats in a set that is not distinct.
Key random_key(std::mt19937& random, const Shape& shape) {
    const Key high = random() % 600, low = random() % (Key{1} << 24);
    return shape.bits == 48 ? high << 24 | low : static_cast<Key>(random() % 64) << 14;
}

TEST(RankedSets, RankCountAndListAsTheirKeysSortedDoOfEveryShape) {
    const TempFolders folders;
    backend::StorePool pool({.folder = folders.documents,
                             .database = tests_use_postgresql() ? fresh_postgresql_database() : std::string()});
    const auto store = pool.take();
    backend::Database& database = store->database;
    const Shape shapes[] = {
        {"narrow", 48, true, 8}, {"wide at the foot", 48, true, 12}, {"with repeats", 34, false, 8}};
    int tree = 500;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        RankedSet set(database, ++tree, shape.bits, shape.distinct, shape.foot_bits);
        std::mt19937 random(7);
        std::vector<Key> keys;
        const auto add = [&](Key key) {
            if (shape.distinct && std::find(keys.begin(), keys.end(), key) != keys.end()) return;
            EXPECT_TRUE(set.add(key));
            keys.push_back(key);
        };
        for (int i = 0; i < 300; ++i) add(random_key(random, shape));
        std::vector<Key> built = keys;
        std::sort(built.begin(), built.end());
        RankedSet copy(database, ++tree, shape.bits, shape.distinct, shape.foot_bits);
        copy.build(built);

        // Moves by one above the low bits, as likes make them, and anywhere, some of them together.
        for (int i = 0; i < 200; ++i) {
            const size_t which = random() % keys.size();
            const Key to = i % 2 == 0 && shape.bits == 48 ? keys[which] + (Key{1} << 24) : random_key(random, shape);
            if (shape.distinct && std::find(keys.begin(), keys.end(), to) != keys.end()) continue;
            const RankedSet::Change change{.set = &set, .from = keys[which], .to = to};
            if (i % 3 == 0) {
                RankedSet::change_together(database, std::span(&change, 1));
            } else {
                set.move(keys[which], to);
            }
            keys[which] = to;
        }
        for (int i = 0; i < 30; ++i) {
            const size_t which = random() % keys.size();
            EXPECT_TRUE(set.remove(keys[which]));
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(which));
        }
        std::sort(keys.begin(), keys.end());

        for (const auto& [what, sorted, checked] :
             {std::tuple{"changed", keys, &set}, std::tuple{"built", built, &copy}}) {
            SCOPED_TRACE(what);
            ASSERT_EQ(checked->size(), sorted.size());
            for (size_t rank = 0; rank < sorted.size(); ++rank) ASSERT_EQ(checked->at(rank), sorted[rank]) << rank;
            for (int i = 0; i < 50; ++i) {
                const Key key = i < 25 ? sorted[random() % sorted.size()] : random_key(random, shape);
                const auto below = std::lower_bound(sorted.begin(), sorted.end(), key) - sorted.begin();
                EXPECT_EQ(checked->count_below(key), static_cast<size_t>(below)) << key;
                EXPECT_EQ(checked->contains(key), std::binary_search(sorted.begin(), sorted.end(), key)) << key;
            }
            if (shape.distinct) {
                const Key from = sorted[sorted.size() / 3];
                const std::vector<Key> up(sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 3),
                                          sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 3 + 20));
                EXPECT_EQ(checked->keys_from(from, backend::Order::ascending, 20), up);
            }
        }
    }
}

}  // namespace
}  // namespace kestrane::test
