// The level lists as likes change them, against the likes counted, in the store that the tests' servers use. In
// PostgreSQL a like marks its level and the lists take the marks up later, a few levels at a time, here from a
// second connection between the likes as well as from the pool's own.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <random>

#include "server/store/store.h"
#include "tests/support/server/postgresql.h"
#include "tests/support/temp_folders.h"

namespace kestrane::test {
namespace {

using backend::Id;
using backend::LevelSet;
using backend::UnixTime;

constexpr UnixTime kNow = 2'000'000'000, kDay = 24 * 3600;

TEST(LevelLists, HoldEveryLevelAtTheLikesCountedWhoeverTakesThemUp) {
    const TempFolders folders;
    backend::StorePool pool({.folder = folders.documents,
                             .database = tests_use_postgresql() ? fresh_postgresql_database() : std::string()});
    const auto liker = pool.take(), lister = pool.take();

    // Oldest first, as ids grow with the time of listing: three beyond the month, three within it, three within the
    // week and three of today. The likes that each gets cross into the featured lists (10) and the proven ones (1).
    struct Made {
        std::string name;
        UnixTime listed_at;
        int likes;
        bool trick;
    };
    const std::vector<Made> made = {{"Old0", kNow - 40 * kDay, 0, false},    {"Old1", kNow - 40 * kDay, 11, false},
                                    {"Old2", kNow - 40 * kDay, 2, true},     {"Month3", kNow - 10 * kDay, 3, false},
                                    {"Month4", kNow - 10 * kDay, 14, false}, {"Month5", kNow - 10 * kDay, 5, false},
                                    {"Week6", kNow - 3 * kDay, 1, true},     {"Week7", kNow - 3 * kDay, 12, false},
                                    {"Week8", kNow - 3 * kDay, 1, false},    {"Day9", kNow - 100, 2, false},
                                    {"Day10", kNow - 100, 10, true},         {"Day11", kNow - 100, 7, false}};
    const Id author = liker->players.add("ann", "");
    for (const Made& level : made) {
        liker->levels.add({.name = level.name, .author = author, .vehicle = 1, .text = "t", .trick = level.trick},
                          level.listed_at);
    }
    std::vector<std::string> tokens;
    for (int fan = 0; fan < 14; ++fan) {
        tokens.push_back(fmt::format("token{}", fan));
        liker->players.add_sign_in(liker->players.add(fmt::format("fan{}", fan), ""), tokens.back(), kNow);
    }

    // Each list as the likes counted sort it, most liked first and the newer first among equals.
    const auto page = [&](const backend::LevelFilter& filter, backend::SortKey key) {
        std::string names;
        for (const auto& level :
             liker->levels.page(filter, {.key = key, .order = backend::Order::descending, .count = 30}, kNow).levels) {
            names += (names.empty() ? "" : " ") + level.key.name;
        }
        return names;
    };

    // Fan by fan, so that each level's likes grow through the listings; a level is removed while liked, and the
    // windows let their old levels go halfway.
    std::mt19937 random(5);
    std::map<std::string, int> likes;
    const std::string removed = "Month5";
    for (size_t fan = 0; fan < tokens.size(); ++fan) {
        for (const Made& level : made) {
            if (static_cast<int>(fan) >= level.likes || (level.name == removed && fan >= 3)) continue;
            ASSERT_EQ(liker->levels.like(level.name, {.token_hash = tokens[fan], .now = kNow}), backend::Liking::liked);
            EXPECT_EQ(liker->levels.like(level.name, {.token_hash = tokens[fan], .now = kNow}),
                      backend::Liking::liked);  // counted before, and not again
            ++likes[level.name];
            if (tests_use_postgresql() && random() % 4 == 0) {
                lister->levels.lists().list_likes(1 + random() % 3, /*waiting=*/random() % 2 == 0);
            }
        }
        if (fan == 3) liker->levels.remove(*liker->levels.find(removed));
        if (fan == 5) {
            for (const auto window : {backend::Window::day, backend::Window::week, backend::Window::month}) {
                page(backend::filter::Recent{window}, backend::SortKey::likes);
            }
        }
    }
    likes.erase(removed);

    using backend::SortKey;
    namespace filter = backend::filter;
    EXPECT_EQ(page(filter::All{}, SortKey::likes), "Month4 Week7 Old1 Day10 Day11 Month3 Day9 Old2 Week8 Week6 Old0");
    EXPECT_EQ(page(filter::Featured{}, SortKey::likes), "Month4 Week7 Old1 Day10");
    EXPECT_EQ(page(filter::Featured{}, SortKey::date), "Day10 Week7 Month4 Old1");
    EXPECT_EQ(page(filter::Recent{backend::Window::month}, SortKey::likes),
              "Month4 Week7 Day10 Day11 Month3 Day9 Week8 Week6");
    EXPECT_EQ(page(filter::Recent{backend::Window::week}, SortKey::likes), "Week7 Day10 Day11 Day9 Week8 Week6");
    EXPECT_EQ(page(filter::Recent{backend::Window::day}, SortKey::likes), "Day10 Day11 Day9");
    for (const auto& [name, count] : likes) EXPECT_EQ(liker->levels.find(name)->likes, count) << name;
    // Liked at least once, and of those the ones that are no trick levels.
    EXPECT_EQ(liker->levels.lists().size(LevelSet::proven), 10u);
    EXPECT_EQ(liker->levels.lists().size(LevelSet::raceable), 7u);
    EXPECT_EQ(liker->database.integer("SELECT count(*) FROM levels WHERE listed_likes != likes"), 0);
    if (tests_use_postgresql()) {
        EXPECT_EQ(liker->database.integer("SELECT count(*) FROM unlisted_likes"), 0);
    }
}

}  // namespace
}  // namespace kestrane::test
