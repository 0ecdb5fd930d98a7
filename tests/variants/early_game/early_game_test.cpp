/*
 * Rides short levels in the older game and checks what a ride leaves behind: the menu shown, best
 * times and cup progress on disk, and the requests that reach a stubbed server. The level parser
 * and the top ten list are tried first, as plain functions. For the rides, the fixture starts the
 * game, puts the stub in place of the network and registers the early scene; enter() sets the
 * state the scene reads and opens it, and hold_throttle() drives.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "shell/store/medal_file.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"
#include "variants/early_game/early_game_scene.h"
#include "variants/prototype/prototype_scene.h"

namespace kestrane::variants::early {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One long slope with an erased record before it, the finish, and the camera.
const std::string kSlope = "2 0  1 0 0 0  -200 70 3000 400  900 140  0 0 1 1 ";

// The flag says that three medal times follow the first number, of which 9 is the bronze one. The
// boosts claim 999999999 records but hold one, 30 40 90 50: reading stops there, no bombs are read
// after it, and the vehicle at the end is still found.
TEST(OlderLevel, ReadsWhatIsThereAndNothingPastTheFirstGap) {
    const OlderLevel level = parse_older_level("0 5 7 9 " + kSlope + "1 10 20  0  999999999 30 40 90 50 v3", true);
    EXPECT_EQ(level.thresholds.bronze, 9);
    EXPECT_EQ(level.track.size(), 1U);
    EXPECT_EQ(level.low_gravity, (std::vector<Vec2>{{10, 20}}));
    ASSERT_EQ(level.boosts.size(), 1U);
    EXPECT_EQ(level.boosts[0].rotation, 90);
    EXPECT_THAT(level.bombs, IsEmpty());
    EXPECT_EQ(level.vehicle, 3);
    EXPECT_FALSE(parse_older_level("0 0 0 20 20", false).finish);
}

// The times are 1 to 10. A ride of 4.5 goes in after p4, at index 4, and pushes p10 out. A 3 is
// already listed and an 11 is slower than the tenth, so neither changes the list; a list with free
// places takes even 99.
TEST(TopTenList, ATimeTakesItsPlaceUnlessItIsListedOrTooSlow) {
    std::string text;
    for (int place = 1; place <= 10; ++place) text += fmt::format("p{0}\r\n\n{0}\r\n", place);
    const TopTenList full = parse_top_ten(text).value();
    EXPECT_EQ(merged(full, "me", 4.5)[4].name, "/me/");
    EXPECT_EQ(merged(full, "me", 4.5)[9].name, "p9");
    EXPECT_EQ(merged(full, "me", 3)[2].name, "p3");
    EXPECT_EQ(merged(full, "me", 11)[9].name, "p10");
    EXPECT_EQ(merged(parse_top_ten("p1\n1\n").value(), "me", 99)[1].name, "/me/");
}

// A time of 0 stands for none. The name beside such a time does not make the list invalid, whereas
// a web page is refused as a whole.
TEST(TopTenList, ATimeThatNoRideCouldGiveIsNone) {
    for (const char* time : {"1e308", "-5", "1e-320", "99999999999999999999"}) {
        EXPECT_EQ(parse_top_ten(fmt::format("p1\n{}\n", time)).value()[0].time, 0) << time;
    }
    EXPECT_EQ(parse_top_ten("p1\n41.208\n").value()[0].time, 41.208);
    EXPECT_EQ(parse_top_ten("p1\n41.208\n-\n-\n").value()[1].time, 0);
    EXPECT_FALSE(parse_top_ten("<html>\n<body>Sign in to the hotel's network</body>\n</html>\n"));
}

class EarlyGame : public testing::Test {
protected:
    EarlyGame() {
        player.start();
        server = &test::HttpStub::install(player->platform().network);
        // Registered under the name "game", so that a change to that scene opens the early one.
        add_scene<EarlyGameScene>(player->game(), "game");
    }

    // The level text must fit the mode: a career level has three medal times after its first
    // number, and the other modes go straight on to the track. State and file are in place before
    // the scene opens and reads them.
    void enter(Perexod mode, const std::string& level) {
        GameState& gWS = player->gWS();
        gWS.perexod = mode;
        gWS.pathLevel = player.folders().documents / "level";
        gWS.NameLev = {{1, "Old Hill"}, {2, "Next"}};
        gWS.nLevel = "Old_Hill=ann=";
        gWS.NameWorld = "Cup";
        gWS.NomerLevel = 1;
        gWS.kolvoLevel = 2;
        write_file(gWS.pathLevel, level);
        player->scene("game");
    }

    // Valid only while the early game is the current scene, as the cast is not checked. A new
    // scene has a new run, so it is asked for again each time.
    const early::Run& run() { return static_cast<EarlyGameScene&>(*player->platform().scenes.current()).run(); }

    void hold_throttle(double ms) {
        player->touch(1, TouchPhase::began, run().setup.pads.a.centre);
        player->wait(ms);
        player->touch(1, TouchPhase::ended, run().setup.pads.a.centre);
        // One more frame lets the game take in the lifted finger before the test looks at the run.
        player->frames(1);
    }

    test::Player player{{.device = "phone"}};
    test::HttpStub* server;
};

TEST_F(EarlyGame, EveryTwoWheeledModelRidesToTheFinishSeated) {
    for (const char* vehicle : {"v1", "v2", "v3", "v4"}) {
        enter(Perexod::editor, "0 " + kSlope + vehicle);
        player->wait(1000);
        hold_throttle(9000);
        EXPECT_EQ(run().menu, Menu::ended) << vehicle;
    }
}

TEST_F(EarlyGame, ACareerFinishSavesBestAndProgressMergesTheTopTenAndLeadsOn) {
    // No ride here can beat 0.5, so ann stays first and the player's time goes in second, under
    // "empty" for want of a nickname.
    server->answer("/rec/Old_Hill.txt", "/ann/\n0.5\n");
    enter(Perexod::playlevels, "0 5 7 9 " + kSlope);
    hold_throttle(5000);

    EXPECT_TRUE(player.sees("success!"));
    EXPECT_EQ(read_file(player.folders().documents / "Game/Old Hill"), run().time_text() + "\n");
    EXPECT_EQ(MedalFile::load_cup(player.folders(), "Cup").OpenLev, 1);
    EXPECT_THAT(server->paths("zap"), ElementsAre(HasSubstr("l=Old_Hill&a1=/ann/&n1=0.5&a2=/empty/&n2=")));
    player->tap({638, 371});
    EXPECT_EQ(player->gWS().nLevel, "Next");
}

TEST_F(EarlyGame, ASlowRunOpensNothingAndAnErrorPageIsNotMerged) {
    server->answer(".txt", "<html>", 500);
    // Medal times this short cannot be met, so the ride ends without success and the next level
    // stays shut.
    enter(Perexod::playlevels, "0 0.1 0.2 0.3 " + kSlope);
    hold_throttle(5000);
    EXPECT_TRUE(player.sees("try again!"));
    EXPECT_EQ(MedalFile::load_cup(player.folders(), "Cup").OpenLev, 0);
    EXPECT_THAT(server->paths("zap"), IsEmpty());
}

TEST_F(EarlyGame, APortalsPageInPlaceOfTheTopTenIsNotMergedNorSentBack) {
    // Unlike the error page above, this one arrives as a good reply, so the list must be refused
    // by its content.
    server->answer("/rec/Old_Hill.txt", "<html>\n<body>Sign in to the hotel's network</body>\n</html>\n");
    enter(Perexod::playlevels, "0 5 7 9 " + kSlope);
    hold_throttle(5000);
    EXPECT_TRUE(player.sees("success!"));
    EXPECT_THAT(server->paths("zap"), IsEmpty());
}

TEST_F(EarlyGame, APublishedLevelIsLikedAndAKeyThatCannotNameAFileHasNoBestAndNoLike) {
    enter(Perexod::online, "0 " + kSlope);
    hold_throttle(5000);
    ASSERT_TRUE(run().is_over());
    EXPECT_TRUE(player.sees("I like"));
    EXPECT_TRUE(file_exists(player.folders().documents / "records/Old_Hill=ann="));

    // Joined to the records folder, this key would lead one folder up, which is where the last
    // check looks for a stray file.
    player->gWS().nLevel = "../Old_Hill=ann=";
    player->scene("menu");
    player->scene("game");
    player->wait(1000);
    hold_throttle(5000);
    ASSERT_TRUE(run().is_over());
    EXPECT_FALSE(player.sees("I like"));
    EXPECT_FALSE(file_exists(player.folders().documents / "Old_Hill=ann="));
}

TEST_F(EarlyGame, ABombStopsTheClockForGoodAndATapRestarts) {
    // The three zeros are empty lists, and the fourth holds one bomb at 200, 80, in the way of the
    // ride.
    enter(Perexod::online, "0 " + kSlope + "0 0 0 1 200 80");
    hold_throttle(1500);
    ASSERT_FALSE(run().vehicle.seated());
    const double stopped_at = run().time;
    hold_throttle(2000);
    EXPECT_EQ(run().time, stopped_at);
    player->tap({400, 150});
    EXPECT_TRUE(run().vehicle.seated());
}

TEST_F(EarlyGame, TheRemovalOfAnOwnLevelGoesThroughButLeavesAPlayerWhoHasGoneAlone) {
    enter(Perexod::my, "0 " + kSlope);
    player.run("tap 770 30\ntap 162 433\nwait 500");
    player.tap_text("yes");
    // The player leaves 200 ms after the answer. Both removal requests must still reach the
    // server, and their replies must not pull the player back out of the menu.
    player.run("wait 200\nscene menu\nwait 2000");
    EXPECT_THAT(server->paths("del"), ElementsAre("/del_lev.php?n=Old%20Hill&u=empty&a=Old_Hill=ann=",
                                                  "/rate_delete.php?n=Old%20Hill=empty="));
    EXPECT_EQ(server->paths("/get_data.php").size(), 1U);
    EXPECT_EQ(player->where(), "menu");
}

TEST_F(EarlyGame, ThePrototypeBikeDrivesAndItsHarnessOpens) {
    write_file(player.folders().documents / "lines", "1  0 80 800 80");
    player.run("set pathLevel lines\nscene gameload\nwait 2000");
    const Motobike& bike = static_cast<PrototypeScene&>(*player->platform().scenes.current()).bike();
    const double start = bike.position().x;
    player.run("touch 1 down 60 315\nwait 2000");
    EXPECT_GT(bike.position().x, start + 150);
    player->scene("hel_test");
}

}  // namespace
}  // namespace kestrane::variants::early
