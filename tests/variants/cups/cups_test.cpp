/*
 * Checks the rules of the cups as plain functions, then opens a cup on a running game. The rules
 * turn medals and passed levels into a percentage, stored bests into counts, and a drag into a
 * page. The last test swipes the strip, taps a cup and looks at the state handed to the level
 * grid.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "tests/support/player/player.h"
#include "tests/support/temp_folders.h"
#include "variants/cups/cup_screen.h"

namespace kestrane::variants {
namespace {

const Cup& cup_named(std::string_view name) {
    // The name must be one of the older cups, since the result is dereferenced at once.
    return *std::ranges::find(older_cups(), name, &Cup::name);
}

TEST(CupRules, ProgressIsRoundedDownAndBonusCupsCountTheirPassedLevels) {
    const ExtraCounts extra{.bonus = 3, .challenge = 2};
    EXPECT_EQ(cup_progress(cup_named("Beginning"), {.medal1 = 9}, extra), 30) << "30.06";
    EXPECT_EQ(cup_progress(cup_named("Earth"), {.medal1 = 5, .medal2 = 1}, extra), 91);
    EXPECT_EQ(cup_progress(cup_named("Hardcore"), {}, extra), 0);
    EXPECT_EQ(cup_progress(cup_named("Bonus"), {.medal1 = 20}, extra), 7) << "medals do not count in a bonus cup";
    EXPECT_EQ(cup_progress(cup_named("Challenge"), {}, extra), 8);
}

// One bonus level counts: the second has a best of 0, and the third name ends in .jpg. "Level 4"
// is the challenge level, and "Hill" is neither.
TEST(CupRules, BonusAndChallengeLevelsArePassedWhenTheirBestIsAboveZero) {
    const test::TempFolders folders;
    const Path bests = folders.documents / "Game";
    make_folder(bests);
    write_file(bests / "Bonus 1", "12.5\n");
    write_file(bests / "Bonus 2", "0\n");
    write_file(bests / "Bonus 3.jpg", "1\n");
    write_file(bests / "Level 4", "3");
    write_file(bests / "Hill", "3");
    const ExtraCounts counts = count_extra_levels(folders);
    EXPECT_EQ(counts.bonus, 1);
    EXPECT_EQ(counts.challenge, 1);
}

// A drag of exactly 50 stays. Grabbed at -390, between pages, a short drag settles on the nearest
// page, -400.
TEST(CupRules, ADragOfMoreThanFiftyPointsTurnsThePageWithinTheStrip) {
    const double page = 400, last = -2400;
    const struct {
        double grabbed_at, x, drag, target;
    } cases[] = {
        {0, -50, -50, 0},           {0, -51, -51, -400}, {-400, -300, 51, 0},
        {-2400, -2460, -60, -2400}, {0, 60, 60, 0},      {-390, -420, -30, -400},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(page_after_drag(c.grabbed_at, c.x, c.drag, page, last), c.target) << c.grabbed_at << " " << c.drag;
    }
}

TEST(CupScreenTest, ACupOpensTheLevelGridUnderItsNameAndTheGridKeepsTheWorldsCounts) {
    test::Player player({.device = "phone"});
    player.start();
    const Path world_counts = player.folders().documents / "complete1";
    write_file(world_counts, "4\n3\n1\n0\n");
    // World 1 is the one whose file was just written, so a grid that stored the cup's counts under
    // the world would change it.
    player->gWS().NomerWorld = 1;
    player->scene("selectlevelCup");
    player->wait(300);
    EXPECT_TRUE(player.sees("0%"));

    player->drag({600, 250}, {300, 250});
    player->wait(600);
    const double turned = dynamic_cast<CupScreen&>(*player->platform().scenes.current()).strip_x();
    EXPECT_LT(turned, -100);
    player->tap({400, 250});
    player->wait(500);
    EXPECT_EQ(player->where(), "selectlevelGame");
    EXPECT_EQ(player->gWS().NameWorld, "Black And White");
    EXPECT_EQ(player->gWS().selectWorldSlideX, turned);
    EXPECT_EQ(read_file(world_counts), "4\n3\n1\n0\n");
}

}  // namespace
}  // namespace kestrane::variants
