/*
 * Checks that level text and Level values turn into each other without loss, and that damaged text
 * gives empty fields instead of errors or endless numbers. Many tests start from kExample and its
 * counterpart example(), which have to be changed together. parse_example_with() swaps one piece
 * of that text, and the result is compared as a whole or by the field concerned.
 * level_with_every_item() fills the blocks that the example leaves empty. The last test does the
 * same for the short text of a LevelKey.
 */
#include "level_file/level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "level_file/level_key.h"

namespace kestrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compared character for character with what format_level() writes, so decimals and blank lines
// count. A track line has its first x, colour and thickness on one line and its other coordinates
// below: 100.0, then 200.0, 300.0 and 200.0, is the line from (100, 200) to (300, 200).
constexpr std::string_view kExample =
    "0\n1\n0\n100.0 0.00 0.00 0.00 5 5\n200.0\n300.0\n200.0\n350.0\n150.0\n-120.0\n150.0\n1\n1\n0\n0\n0\n"
    "1\n200.0\n180.0\n50.0\n50.0\nz 1\n250.0\n170.0\nc 0\n0\n0\n0\n1\n400.0\n100.0\n0.0\n600.0 1\n100.0\n90.0\n0\n"
    "v 1\nm 1 30\n\nf 1.000 1.000 1.000\nd9.9";

Level example() {
    return {.start = Vec2{50, 50},
            .finish = Vec2{350, 150},
            .view = LevelView{{-120, 150}},
            .track = {{{100, 200}, {300, 200}, kBlack, 5, true}},
            .bombs = {{200, 180}},
            .stars = {{250, 170}},
            .portals = {{{{400, 100}, 0}, {{600, 100}, 90}, true}},
            .vehicle = 1,
            .mode = LevelMode::trick,
            .countdown = 30,
            .background = kWhite,
            .version = "9.9"};
}

Level level_with_every_item() {
    Level level = example();
    level.view->zoom = {0.75, 0.75};
    level.scenery = {{{-3.5, 4}, {5, 6}, Color{0.25, 0.5, 1}, 12, false}};
    // From here on the coordinates count up from 1 to 26 without a repeat, so an item read into
    // the wrong block or with x and y swapped fails the comparison.
    level.low_gravity = {{1, 2}, {3, 4}};
    level.normal_gravity = {{5, 6}};
    level.checkpoints = {{7, 8}};
    level.boosts = {{{9, 10}, -45}};
    level.gravity_changers = {{{11, 12}, 180}};
    level.saws = {{{13, 14}, 1}};
    level.mines = {{{15, 16}, 725.5}};
    level.portals.push_back({{{17, 18}, 19}, {{20, 21}, 22}, false});
    level.ways = {{{23, 24}, 90, WayType::back}, {{25, 26}, 0, WayType::stop}};
    return level;
}

// Replaces the first match only, so `from` has to be long enough to hit the right place. If it is
// not in the example, replace() throws std::out_of_range.
Level parse_example_with(std::string_view from, std::string_view to) {
    std::string text(kExample);
    return parse_level(text.replace(text.find(from), from.size(), to));
}

TEST(LevelFile, WritesAndReadsTheDocumentedText) {
    EXPECT_EQ(format_level(example()), kExample);
    EXPECT_EQ(parse_level(kExample), example());

    std::string with_returns;
    for (const char c : kExample) with_returns += c == '\n' ? "\r\n" : std::string(1, c);
    EXPECT_EQ(parse_level(with_returns), example());
}

TEST(LevelFile, EveryFormKeepsEveryItem) {
    Level level = level_with_every_item();
    EXPECT_EQ(parse_level(format_level(level)), level);

    level.thresholds = Thresholds{12.5, 15, 20.125};
    const std::string career = format_level(level, LevelForm::career);
    EXPECT_TRUE(career.starts_with("0\n12.5\n15\n20.125\n1\n1\n"));
    EXPECT_EQ(parse_level(career, LevelForm::career), level);
    EXPECT_EQ(parse_thresholds(career), level.thresholds);

    // The object text has an anchor, 60.0 and 70.0 near its head, and loses the thresholds, start
    // and finish; they are cleared so that the comparison can be of whole levels.
    level.thresholds.reset();
    level.start = level.finish = std::nullopt;
    level.anchor = Vec2{60, 70};
    const std::string object = format_level(level, LevelForm::object);
    EXPECT_TRUE(object.starts_with("1\n1\n60.0\n70.0\n100.0 "));
    EXPECT_EQ(parse_level(object, LevelForm::object), level);
}

TEST(LevelFile, TemplatesLeaveWhatTheyLackEmpty) {
    EXPECT_EQ(parse_level(kNewLevelTemplate),
              (Level{.finish = Vec2{350, 50}, .view = LevelView{{200, 194}}, .track = {{{0, 100}, {400, 100}}}}));
    EXPECT_EQ(parse_level(kNewObjectTemplate, LevelForm::object),
              (Level{.anchor = Vec2{50, 50}, .view = LevelView{{346, 181}}}));
}

TEST(LevelFile, ALineAtXOneIsSkippedButNeverWritten) {
    Level expected = example();
    expected.track.clear();
    EXPECT_EQ(parse_example_with("100.0 0.00", "1.0 0.00"), expected);

    // With one decimal 0.96 would be written as 1.0, and the line would vanish on reading. It is
    // moved to 1.1 instead.
    const Level drawn{.track = {{{0.96, 0}, {9, 9}}}};
    EXPECT_EQ(parse_level(format_level(drawn)).track.at(0).start.x, 1.1);
}

TEST(LevelFile, WhatIsReadWritesAndReadsBackAlike) {
    // Inputs that once changed on their second reading.
    const std::vector<std::string> inputs = {
        "0\n1\n0\n0\n10 1 1 1 0 10\n0\n100\n100\n350\n50\n200\n19\n",  // a round end without thickness
    };
    for (const std::string& input : inputs) {
        for (const LevelForm form : {LevelForm::level, LevelForm::object}) {
            // The first reading may tidy the input, so the input itself is not compared; what was
            // written from it has to stay the same from then on.
            const std::string written = format_level(parse_level(input, form), form);
            EXPECT_EQ(format_level(parse_level(written, form), form), written) << input;
        }
    }
}

// The words "x" and "nan" are passed over, which leaves 1, 0 and 0.5 as the colour. No number
// remains for the thickness, so it becomes 5, and the end is not round.
TEST(LevelFile, ALineHeadDropsWordsAndDefaultsItsThickness) {
    EXPECT_THAT(parse_example_with("0.00 0.00 0.00 5 5", "1 x 0 nan 0.5").track,
                ElementsAre(LevelLine{{100, 200}, {300, 200}, Color{1, 0, 0.5}, 5, false}));
}

TEST(LevelFile, ValuesOutOfRangeAreEmpty) {
    EXPECT_EQ(parse_example_with("v 1", "v 0").vehicle, 0);
    EXPECT_FALSE(parse_example_with("v 1", "v15").vehicle);
    EXPECT_FALSE(parse_example_with("m 1", "m 7").mode);
    EXPECT_FALSE(parse_example_with("m 1 30", "m 1 2").countdown);
    EXPECT_EQ(parse_example_with("m 1 30", "m 1 999").countdown, 999);
    EXPECT_FALSE(parse_example_with("f 1.000 ", "f ").background);
    // A zoom of 0 empties the whole view, its position included.
    EXPECT_FALSE(parse_example_with("150.0\n1\n1", "150.0\n0\n1").view);
    // The way's type, 7, is not a known one and falls back to `go`; the way itself is kept.
    EXPECT_THAT(parse_example_with("90.0\n0\n", "90.0\n1\n1\n2\n3\n7.0\n").ways,
                ElementsAre(LevelWay{{1, 2}, 3, WayType::go}));

    Level expected = example();
    expected.finish.reset();
    // 1e999 is too large for a double. The finish is lost, but the lines after it are still read
    // in their places.
    EXPECT_EQ(parse_example_with("350.0", "1e999"), expected);
}

TEST(LevelFile, ABlockEndsAtItsFirstUnreadableEntry) {
    // The count promises far more stars than there are. Reading stops at the "c" line, keeps the
    // one star and goes on with the next block.
    EXPECT_EQ(parse_example_with("z 1", "z 1e18"), example());
    EXPECT_THAT(parse_level("0\n1e300\n1e300\n").track, IsEmpty());
    // The text ends after the first half of the portal, and half a portal is dropped.
    EXPECT_THAT(parse_level(kExample.substr(0, kExample.find("600.0"))).portals, IsEmpty());
}

TEST(LevelFile, AStarLineWithoutItsLetterGivesNoStars) {
    const Level level = parse_example_with("z 1\n250.0\n170.0\nc 0", "0\nc 1\n7\n8");
    EXPECT_THAT(level.stars, IsEmpty());
    EXPECT_THAT(level.checkpoints, ElementsAre(Vec2{7, 8}));
}

TEST(LevelFile, DamagedTextGivesOnlyFiniteNumbers) {
    // Some of these overflow by themselves; 1e308 is still finite, but the sum of two of them is
    // not.
    const std::vector<std::string> splinters = {"inf", "-nan", "9e999", "1e308", "\n", " ", "-", ".", "v", "m", ""};
    const std::string whole = format_level(level_with_every_item());
    // A constant seed, so that a failing round comes up again on the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        // Cuts up to 39 characters off the end; the four hits below take out at most 5 each, so
        // the text stays long enough for the remainder by its size.
        std::string text = whole.substr(0, whole.size() - random() % 40);
        for (int hit = 0; hit < 4; ++hit) {
            text.replace(random() % text.size(), random() % 6, splinters[random() % splinters.size()]);
        }
        // Both "inf" and "nan" would show as the only "n" of the text.
        ASSERT_EQ(format_level(parse_level(text)).find('n'), std::string::npos) << text;
    }
}

TEST(LevelFile, OnlyPrintableTextWithAFinishOrAStarReadsAsALevel) {
    EXPECT_TRUE(reads_as_level(kNewLevelTemplate));
    for (const char* text : {"", "<html><body>Sign in</body></html>", "0\n0\n0\n", "false"}) {
        EXPECT_FALSE(reads_as_level(text)) << text;
    }
    std::string binary(kNewLevelTemplate);
    binary[3] = '\0';
    EXPECT_FALSE(reads_as_level(binary));
}

// The parts are split at "=", so a title may hold underscores. The number 0 is written as nothing
// after the last "=", and "_0" is refused, or one level would have two keys.
TEST(LevelKey, HasOneSpellingPerLevel) {
    EXPECT_EQ((LevelKey{"Big_Hill", "ann", 3}.text()), "Big_Hill=ann=_3");
    EXPECT_EQ(parse_level_key("Big_Hill=ann=_3"), (LevelKey{"Big_Hill", "ann", 3}));
    EXPECT_EQ(parse_level_key("Hill=ann7="), (LevelKey{"Hill", "ann7", 0}));
    for (const char* text : {"", "a", "a=b", "=b=", "a==", "a=b=_0", "a=b=3", "a=b=_12", "../a=b=", "a=b=c=_1"}) {
        EXPECT_FALSE(parse_level_key(text)) << text;
    }
}

}  // namespace
}  // namespace kestrane
