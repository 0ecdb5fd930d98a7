/*
 * Plays the main menu, the free chest and the statistics screen by keys and taps, and checks the
 * texts, the scene and the stored results. The tests change the state of the game or the stub
 * between taps, and wait for one message to go before they provoke the next. StubbedPlayer fixes
 * the server's clock, which makes the chest's countdown predictable.
 */
#include <functional>

#include "menus/main_menu/free_chest.h"
#include "menus/statistics/statistics_screen.h"
#include "shell/store/counter_files.h"
#include "tests/menus/stubbed_player.h"
#include "tests/shell/ui/coins_brightness.h"

namespace kestrane::menus {
namespace {

TEST(MainMenu, TheVersionGateGuardsAllButTheSettings) {
    test::StubbedPlayer player("phone");
    player.start()->wait(1000);

    player->gWS().version_ok = VersionCheck::no_answer;
    player.tap_text("editor");
    player->wait(900);
    EXPECT_TRUE(player.sees("not answering"));

    player->gWS().version_ok = VersionCheck::too_old;
    for (const char* entry : {"career", "online"}) {
        player->wait(3000);
        player.tap_text(entry);
        player->wait(900);
        EXPECT_TRUE(player.sees("Please update")) << entry;
    }

    // version_ok is still too_old here, so "No connection" shows that the connection is checked
    // before the version.
    player.server->online = false;
    for (const char* entry : {"online", "store"}) {
        player->wait(3000);
        player.tap_text(entry);
        player->wait(900);
        EXPECT_TRUE(player.sees("No connection")) << entry;
    }
    EXPECT_EQ(player->where(), "menu");

    player.tap_text("settings");
    EXPECT_EQ(player->where(), "setting");
}

TEST(MainMenu, KeysStopAtTheEndsAndRestWhileThePopUpShows) {
    test::Player player;
    player.start().run("key up\n key escape\n key l\n wait 200\n key down\n key space\n key escape\n wait 200");
    // Up on the first entry does not wrap round, and the "down" sent while the pop-up is open does
    // not move the selection.
    EXPECT_EQ(player->game().Kn.select_menu, 1);
    EXPECT_EQ(player->where(), "menu");
    EXPECT_FALSE(player.sees("nickname:")) << "offline there is no account";

    for (int i = 0; i < 7; ++i) player->key("down");
    // Leaving is the answer already chosen when the question opens; "right" moves off it, so the
    // first round stays and the second quits.
    player.run("key space\n wait 400\n key right\n key space\n wait 400");
    EXPECT_FALSE(player->has_quit());
    player.run("key space\n wait 400\n key space\n wait 400");
    EXPECT_TRUE(player->has_quit());
}

TEST(MainMenu, AndroidsBackKeyAsksBeforeLeaving) {
    test::Player player({.device = "android"});
    player.start().run("key back\n wait 400");
    EXPECT_TRUE(player.sees("real world"));
}

TEST(FreeChest, CountsDownAnHour) {
    // The argument is the opening time less the present one, in seconds: -61 leaves 3600 - 61 =
    // 3539, or 58:59. At exactly an hour the countdown reads zero but the chest is still shut, and
    // an opening time ahead of the clock does not free it.
    EXPECT_EQ(chest_countdown(0), "01:00:00");
    EXPECT_EQ(chest_countdown(-61), "00:58:59");
    EXPECT_EQ(chest_countdown(-3600), "00:00:00");
    EXPECT_FALSE(chest_is_free(-3600));
    EXPECT_TRUE(chest_is_free(-3601));
    EXPECT_FALSE(chest_is_free(5000));
}

TEST(FreeChest, GivesOneCardAndThenWaits) {
    test::StubbedPlayer player;
    const auto open_chest = [&] { player.run("tap 105 285\n wait 5000\n tap 105 285\n wait 2000"); };
    player.start();
    ASSERT_TRUE(player.sees("free"));
    open_chest();
    // The cut-off text accepts 00:59:50 to 00:59:59, as the opening itself uses up some seconds of
    // the hour.
    EXPECT_TRUE(player.sees("00:59:5"));
    EXPECT_EQ(ChestTimeFile::load(player.folders()).opened_at, 1'800'000'000);

    player.start();
    open_chest();
    player->scene("selectAccount");
    EXPECT_TRUE(player.sees("1/212"));
}

TEST(FreeChest, AResizeWaitsForTheChestThatHasTakenTheHour) {
    test::StubbedPlayer player;
    // The hour is spent before the card is given, so rebuilding the menu in between would cost the
    // player the card.
    player.start().run("tap 105 285\n wait 300");
    player->resize({1024, 768});
    player->wait(5000);
    EXPECT_TRUE(player.sees("continue")) << "The chest opens on.";
    player.run("tap 400 240\n wait 1000");
    EXPECT_FALSE(player.sees("continue"));
    player->scene("selectAccount");
    EXPECT_TRUE(player.sees("1/212")) << "Its card is the player's.";
}

// The counters stand above every screen, so what covers the whole menu must reach over them too.
TEST(MainMenu, WhatCoversItDimsTheCountersWithTheRest) {
    const struct {
        const char* device;
        const char* cover;
        std::function<void(test::StubbedPlayer&)> open;
    } covers[] = {
        {"desktop", "the free chest", [](auto& player) { player.tap_text("free"); }},
        {"phone", "the free chest", [](auto& player) { player.tap_text("free"); }},
        {"desktop", "the account form", [](auto& player) { player->key("l"); }},
        {"phone", "the nick's keyboard",
         [](auto& player) {
             player->tap({75, 367});  // log in
             player->wait(500);
             player->tap({100, 215});
         }},
    };
    for (const auto& [device, cover, open] : covers) {
        test::StubbedPlayer player(device);
        player.start()->wait(1000);
        // Without this reading, a low one later could mean that the coins had never been lit.
        ASSERT_GT(test::brightest_of_the_coins(player), 0.9) << device << ": the coins are bright on the menu itself";
        open(player);
        player->wait(3000);
        EXPECT_LT(test::brightest_of_the_coins(player), 0.3) << device << ": " << cover;
    }
}

TEST(Statistics, RoundsTheCareerToWholePercent) {
    // Out of 774, 3 make 0.39 % and 4 make 0.52 %, so the rounding turns between them.
    EXPECT_EQ(career_completed(3), "0%");
    EXPECT_EQ(career_completed(4), "1%");
    EXPECT_EQ(career_completed(387), "50%");
    EXPECT_EQ(career_completed(774), "100%");
}

TEST(Statistics, ShowsTheDeathsAndReturnsWhereItCameFrom) {
    test::StubbedPlayer player;
    DiedFile{.died = 17}.save(player.folders());
    player.start();
    player.server->answer("get_died", "90210");
    // perexod is set first because it decides where escape leads: editor_obj goes to
    // selectobjectEdit.
    player.run("set perexod editor_obj\n scene selectAccount\n frames 2");
    EXPECT_TRUE(player.sees("17"));
    EXPECT_TRUE(player.sees("90210"));
    player->key("escape");
    EXPECT_EQ(player->where(), "selectobjectEdit");
}

}  // namespace
}  // namespace kestrane::menus
