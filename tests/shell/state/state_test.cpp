/*
 * Checks the career table, the spelling and bounds of counts and best times, and the setting of
 * state fields by name, with no files or scene involved. The number tests run tables of input
 * against expected text. The setter test builds up one state call by call, so the order of its
 * lines matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shell/state/career_table.h"
#include "shell/state/counts.h"
#include "shell/state/game_state.h"
#include "shell/state/set_field.h"

namespace kestrane {
namespace {

TEST(CareerTable, TheWorldsShareOutEveryLevelOnce) {
    std::set<std::string_view> titles;
    int number = 0;
    for (const CareerWorld& world : career_worlds()) {
        EXPECT_EQ(world.number, ++number);
        // The set holds only earlier worlds' titles here, so its size plus one is this world's
        // first number. A title used twice leaves the set one short, which fails here for the next
        // world or at the final count.
        EXPECT_EQ(world.first_career_number, std::ssize(titles) + 1) << world.name;
        EXPECT_EQ(career_world_named(world.name), &world);
        for (const CareerLevel& level : world.levels) titles.insert(level.title);
    }
    EXPECT_EQ(std::ssize(titles), kCareerLevelCount);
    EXPECT_EQ(career_world_with_level("Brunotaga"), career_world(21));
    EXPECT_EQ(career_world(25), nullptr);
}

TEST(Counts, ReadWholeWithinTheBoundAndPastItAreDamaged) {
    for (const auto& [count, text] : {std::pair{0.0, "0"},
                                      {-20.0, "-20"},
                                      {-0.4, "0"},
                                      {12.6, "13"},
                                      {100000000000001.0, "100000000000001"},
                                      {1e308, "100000200000100"},
                                      {-HUGE_VAL, "-100000200000100"},
                                      {std::nan(""), "0"}}) {
        EXPECT_EQ(count_text(count), text) << count;
    }
    EXPECT_EQ(bounded_count(-kLargestCount), -kLargestCount);
    // Spelling clamps where reading refuses: 1e308 was spelled as 100000200000100 above, while
    // 1e15, which also lies past the bound, yields no count at all.
    for (const std::optional<double> damaged :
         {std::optional(1e15), std::optional(-HUGE_VAL), std::optional(std::nan("")), std::optional<double>()}) {
        EXPECT_EQ(bounded_count(damaged), std::nullopt);
    }
}

TEST(Counts, ABestReadsAsTheClockSpellsItAndNeverWithAnExponent) {
    for (const auto& [best, text] : {std::pair{41.208, "41.208"},
                                     {1500.0, "1500"},
                                     {0.001, "0.001"},
                                     {9999999999999.99, "10000000000000"},
                                     {kLargestCount, "100000200000100"},
                                     {1e308, "100000200000100"},
                                     {0.00001, "0"},
                                     {std::nan(""), "0"}}) {
        EXPECT_EQ(best_text(best), text) << best;
    }
    for (const double best : {0.001, 41.208, kLargestCount}) EXPECT_EQ(bounded_best(best), best);
    // The smallest best accepted is 0.001, so 0.0009 is refused just like zero and negative
    // values.
    for (const double damaged : {0.0, -12.5, 0.0009, 1e15, HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(bounded_best(damaged), std::nullopt) << damaged;
    }
}

TEST(SetField, TakesOnlyValuesThatFit) {
    GameState gWS;
    EXPECT_TRUE(set_field(gWS, "perexod", "selectOnline"));
    EXPECT_TRUE(set_field(gWS, "sort_by", "6"));
    EXPECT_TRUE(set_field(gWS, "NomerLevel", "3"));
    // The name is filed under the level number set on the line before, which is why it is looked
    // up at 3 below.
    EXPECT_TRUE(set_field(gWS, "NameLev", "The Pit"));

    EXPECT_FALSE(set_field(gWS, "perexod", "nowhere"));
    EXPECT_FALSE(set_field(gWS, "NomerLevel", "1.5"));
    EXPECT_FALSE(set_field(gWS, "Challenge", "maybe"));
    EXPECT_FALSE(set_field(gWS, "unknown", "1"));

    // These reads come after the refused calls to show that a refusal leaves the field as it was:
    // "nowhere" has not displaced selectOnline.
    EXPECT_EQ(gWS.perexod, Perexod::selectOnline);
    EXPECT_EQ(gWS.sort_by, SortBy::followed);
    EXPECT_EQ(gWS.NameLev.at(3), "The Pit");
}

}  // namespace
}  // namespace kestrane
