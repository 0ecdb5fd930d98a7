/*
 * Checks the experience level, coins and medal points of the head-up display, and the race clock,
 * whose state lives in the game rather than in a scene. Totals and times are chosen at the points
 * where a result tips over.
 */
#include "shell/hud.h"

#include "platform/files/files.h"
#include "shell/race_clock.h"
#include "shell/store/medal_file.h"
#include "tests/shell/ui/blank_screen.h"

namespace kestrane {
namespace {

using HudTest = test::BlankScreen;
using RaceClockTest = test::BlankScreen;

TEST_F(HudTest, LevelsRoundHalvesToEvenAndBadTotalsChangeNothing) {
    // The level is the root of the total divided by ten, rounded: 225 gives 1.5 and 625 gives 2.5,
    // both going to 2, while 626 tips to 3.
    for (const auto& [total, level] : {std::pair{0, 0}, {25, 0}, {26, 1}, {225, 2}, {625, 2}, {626, 3}, {1225, 4}}) {
        game.hud.player_get_score_offline(total);
        EXPECT_EQ(game.hud.player_level(), level) << total;
    }
    for (const double bad : {-1.0, HUGE_VAL, std::nan("")}) game.hud.player_get_score_offline(bad);
    EXPECT_EQ(gWS.score, 1225);
    // A total of 99 rounds to level 1, and the threshold is 100 times the square of the next
    // level: 100 * 2 * 2.
    EXPECT_EQ(experience_level(99).next_threshold, 400);
}

TEST(ExperienceReading, ShowsWholeNumbersUpToTheHighestLevel) {
    for (const auto& [total, reading] : {std::pair{0.0, "0/100"},
                                         {250.4, "250/900"},
                                         {12345678901.6, "12345678902/12347654400"},
                                         {1e308, "100000200000100/100000200000100"}}) {
        EXPECT_EQ(experience_reading(total), reading);
    }
}

TEST_F(HudTest, CoinsAreSavedWithoutAFileAndARecountReplacesAddedMedalPoints) {
    gWS.died = 7;
    gWS.money = 30;
    game.hud.add_money(-50);
    EXPECT_EQ(read_file(folders.documents / "died"), "7\n-20\n");

    MedalFile{6, 1, 2, 3}.save(folders, 24);
    game.hud.add_medal_points(99);
    game.hud.get_med();
    // 1*3 + 2*2 + 3*1 = 10 from the saved file; the 99 added before is gone.
    EXPECT_EQ(game.hud.medal_points(), 10);
}

TEST_F(RaceClockTest, RunsFromRoundToRoundAcrossScenesUntilStopped) {
    RaceClock& clock = game.race_clock;
    clock.start_race_timer(7);
    wait(100);
    EXPECT_EQ(clock.label(), "starting: 12");

    change_scene();
    int frames_at_zero = 0;
    // Counted on the new scene's scope, so it is set up after the change. The zero must last
    // exactly one frame, or anything acting on it would run twice or not at all.
    scene().scope().each_frame([&] { frames_at_zero += gWS.timeGlob == 0; });
    wait(6600);
    EXPECT_EQ(frames_at_zero, 1);
    EXPECT_EQ(clock.label(), "starting: 5");
    wait(5000);
    EXPECT_EQ(clock.label(), "time to end: 165");

    clock.stop_race_timer();
    wait(3000);
    EXPECT_EQ(gWS.timeGlob, 175);
}

}  // namespace
}  // namespace kestrane
