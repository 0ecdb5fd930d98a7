/*
 * Checks the time attack, where all players ride the same level in rounds of 180 seconds set by
 * the server's clock. Two tests check the clock and the award as plain functions, one joins a
 * round on a running test server, and the rest use scripted replies. Many of these change the
 * reply after entering the scene, so that the first request and the one at the turn of the round
 * get different answers. Several resize the window, which rebuilds the scene, and count requests
 * to show that nothing is fetched twice.
 */
#include <gmock/gmock.h>

#include "community/scenes.h"
#include "community/time_attack/round.h"
#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "shell/race_clock.h"
#include "tests/community/scripted.h"
#include "tests/shell/ui/coins_brightness.h"
#include "tests/support/server/test_client.h"
#include "tests/support/server/test_server.h"

namespace kestrane::community {
namespace {

// Builds the reply that names a round's level: the server's time, then a row as in the level
// lists. The "0" in it leaves the end of the level's identifier empty, as in "New=ann=".
std::string round_reply(std::string_view clock, std::string_view name) {
    return fmt::format(R"(["{}", ["{}", "ann", "0", 3]])", clock, name);
}

TEST(RaceRound, TheServersClockGivesTheSecondsLeft) {
    // Rounds are counted from the full hour. 12:31:15 is 1875 s into it, that is ten rounds and 75
    // s, which leaves 180 - 75 = 105. A round that just begins has 180 s left, not 0.
    for (const auto& [clock, left] :
         {std::pair{"12:00:00", 180}, {"12:02:59", 1}, {"12:31:15", 105}, {"23:58:30", 90}}) {
        EXPECT_EQ(decode_race_level(round_reply(clock, "Hill")).value().seconds_left, left) << clock;
    }
    for (const std::string& bad : {round_reply("12:99:00", "Hill"), round_reply("noon", "Hill"), std::string("[1]")}) {
        EXPECT_FALSE(decode_race_level(bad)) << bad;
    }
}

TEST(RaceRound, TheAwardFallsWithThePlaceButNeverBelowNothing) {
    // Each racer from the player's place down to the last counts 20: (12 - 3 + 1) x 20 = 200. No
    // more than 100 racers count, so 250 give 2000, and a place beyond the field would give (0 - 5
    // + 1) x 20 = -80, which is raised to 0.
    EXPECT_EQ(race_award(3, 12), 200);
    EXPECT_EQ(race_award(1, 250), 2000);
    EXPECT_EQ(race_award(5, 0), 0);
}

TEST(RaceOnTheRealServer, JoinsTheRoundsLevelAndRidesIt) {
    test::TestServer server;
    server.set_time(test::TestServer::kStartTime + 10);  // 170 s left in the round
    test::Player player({.device = "phone", .server = server.address()});
    player.start()->scene(kTimeAttackScene);
    player->frames(10);
    EXPECT_TRUE(player.sees("Start0"));
    player->tap({180, 200});
    player->frames(10);

    ASSERT_EQ(player->where(), "game");
    const GameState& gWS = player->gWS();
    EXPECT_EQ(gWS.perexod, Perexod::multiplayer);
    EXPECT_THAT(gWS.nLevel, testing::MatchesRegex("Start0[1-3]=Brenvik=_[1-3]"));
    EXPECT_EQ(gWS.pathLevel, player.folders().temporary / gWS.nLevel);
    EXPECT_TRUE(file_exists(gWS.pathLevel));
    // The few frames played so far take less than a second, so the clock still shows its first
    // reading.
    EXPECT_EQ(gWS.timeGlob, 170);
}

using TimeAttack = Scripted;

TEST_F(TimeAttack, AJoinBetweenRoundsWaitsForTheNextRoundsLevel) {
    // At 12:02:55 only 5 s of the round are left, too few to join it, so the key press waits for
    // the next one.
    server->answer("get_online_level.php", round_reply("12:02:55", "Old"));
    server->answer("/lev/", std::string(kNewLevelTemplate));
    enter(kTimeAttackScene);
    player->key("space");
    EXPECT_TRUE(player.sees("ready"));

    server->answer("get_online_level.php", round_reply("12:03:05", "New"));
    player->wait(11'000);
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().nLevel, "New=ann=");
    // A single download, and the identifier above shows it was the new level: the old one was
    // never fetched.
    EXPECT_EQ(server->paths("/lev/").size(), 1U);
}

TEST_F(TimeAttack, AResizedWindowKeepsTheRoundItsPictureTheClockAndAJoinWithoutAskingAgain) {
    server->answer("get_online_level.php", round_reply("12:02:50", "Old"));
    server->answer("/lev_im/", test::grey_picture());
    server->answer("/lev/", std::string(kNewLevelTemplate));
    enter(kTimeAttackScene);
    player.run("wait 1000\nkey space");
    ASSERT_TRUE(player.sees("ready"));
    const int seconds_left = player->gWS().timeGlob;

    player->resize({1024, 768});
    player->wait(200);
    EXPECT_TRUE(player.sees("Old"));
    EXPECT_TRUE(player.sees("ready"));
    EXPECT_TRUE(player.sees("starting:"));
    // The 200 ms since the resize may cross one tick of the clock, hence the tolerance of 1.
    EXPECT_NEAR(player->gWS().timeGlob, seconds_left, 1) << "The clock runs on from its reading.";
    EXPECT_EQ(server->paths("get_online_level.php").size(), 1U);
    EXPECT_EQ(server->paths("/lev_im/").size(), 1U);

    // The join made before the rebuild takes the next round's level.
    server->answer("get_online_level.php", round_reply("12:03:05", "New"));
    player->wait(16'000);
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().nLevel, "New=ann=");
}

TEST_F(TimeAttack, AResizeAsTheRoundTurnsTakesTheRequestInFlightAndAsksNoMore) {
    server->answer("get_online_level.php", round_reply("12:02:55", "Old"));
    enter(kTimeAttackScene);
    server->answer("get_online_level.php", round_reply("12:03:05", "New"));
    // The request at the turn waits for its reply.
    for (int frame = 0; frame < 60 * 15 && player->gWS().timeGlob != RaceClock::kStartsAt; ++frame) {
        server->holding = player->gWS().timeGlob == RaceClock::kStartsAt + 1;
        player->frames(1);
    }
    player->frames(1);
    ASSERT_EQ(player->gWS().timeGlob, RaceClock::kStartsAt);
    // One request was sent on entering the scene and one at the turn.
    ASSERT_EQ(server->paths("get_online_level.php").size(), 2U) << "The round has turned.";

    player->resize({1024, 768});
    player->wait(300);
    // The old level is gone although the new one has not arrived yet.
    EXPECT_FALSE(player.sees("Old"));
    EXPECT_FALSE(player.sees("loading...")) << "The clock shows between rounds, as it did.";
    server->holding = false;
    player->wait(1000);
    EXPECT_TRUE(player.sees("New"));
    EXPECT_EQ(server->paths("get_online_level.php").size(), 2U);
}

TEST_F(TimeAttack, AJoinDownloadingAcrossTwoResizesOpensTheLevelAndFetchesItOnce) {
    // With 120 s left the round can be joined, so the key starts the download at once.
    server->answer("get_online_level.php", round_reply("12:01:00", "Hill"));
    server->answer("/lev/", std::string(kNewLevelTemplate));
    enter(kTimeAttackScene);
    server->holding = true;
    player->key("space");
    for (const PixelSize window : {PixelSize{1024, 768}, PixelSize{800, 480}}) {
        player->resize(window);
        player->wait(300);
        ASSERT_EQ(player->where(), kTimeAttackScene);
    }
    server->holding = false;
    player->wait(100);
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().nLevel, "Hill=ann=");
    EXPECT_EQ(server->paths("/lev/").size(), 1U);
}

TEST_F(TimeAttack, AResizeKeepsTheTopPlayersPanelOpenWithWhatItShowedOrAwaited) {
    server->answer("get_online_level.php", round_reply("12:01:00", "Hill"));
    server->answer("get_highscores_score", R"([["bob", 16900], ["eve", "2500"]])");
    enter(kTimeAttackScene);
    // The panel is opened and the window resized while its reply is held back, so the reply
    // arrives only after the rebuild.
    server->holding = true;
    player->key("l");
    player->resize({1024, 768});
    player->wait(300);
    server->holding = false;
    player->wait(100);
    EXPECT_TRUE(player.sees("eve")) << "The reply reaches the panel built anew.";

    player->resize({800, 480});
    player->wait(300);
    EXPECT_TRUE(player.sees("eve"));
    // The 13 is worked out from bob's 16900 points; the reply holds no such number.
    EXPECT_TRUE(player.sees("13"));
    EXPECT_EQ(server->paths("get_highscores_score").size(), 1U);
    player->tap({670, 79});
    EXPECT_FALSE(player.sees("eve")) << "and it still closes.";
}

TEST_F(TimeAttack, AfterAFailedReplyTheLastRoundsLevelIsNotJoined) {
    server->answer("get_online_level.php", round_reply("12:03:00", "Old"));
    enter(kTimeAttackScene);
    // Replaced after the scene has read its first reply, so the old level is known and only the
    // request for the next round fails.
    server->answer("get_online_level.php", "<html>", 500);
    player.run("wait 6000\nkey space");
    EXPECT_THAT(server->paths("/lev/"), testing::IsEmpty());
    player->key("escape");
    EXPECT_EQ(player->where(), kHubScene);
}

TEST_F(TimeAttack, AnUnsafeLevelNameIsNeitherFetchedNorWritten) {
    server->answer("get_online_level.php", round_reply("12:01:00", "../../x"));
    enter(kTimeAttackScene);
    player.run("key space\nwait 300");
    EXPECT_TRUE(player.sees("Level not found"));
    // The filter "/lev" covers pictures under /lev_im/ as well as levels, so neither was asked
    // for.
    EXPECT_THAT(server->paths("/lev"), testing::IsEmpty());
    EXPECT_THAT(list_folder(player.folders().documents / "records"), testing::IsEmpty());
    EXPECT_EQ(player->where(), kTimeAttackScene);
}

TEST_F(TimeAttack, TheTopPlayersPanelShowsTotalsAndLevelsDimsTheCountersAndCloses) {
    // Only the scores are scripted: the panel must work without a reply about the round.
    server->answer("get_highscores_score", R"([["bob", 16900], ["eve", "2500"]])");
    enter(kTimeAttackScene);
    ASSERT_GT(test::brightest_of_the_coins(player), 0.9);
    player->key("l");
    EXPECT_TRUE(player.sees("eve"));
    EXPECT_TRUE(player.sees("13"));
    // The coin counter is bright before the panel opens, dimmed under it and bright again once the
    // tap has closed it.
    EXPECT_LT(test::brightest_of_the_coins(player), 0.6);
    player->tap({670, 79});
    EXPECT_FALSE(player.sees("eve"));
    EXPECT_GT(test::brightest_of_the_coins(player), 0.9);
}

}  // namespace
}  // namespace kestrane::community
