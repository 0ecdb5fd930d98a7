#include <gmock/gmock.h>

#include "community/scenes.h"
#include "community/time_attack/round.h"
#include "tests/community/scripted.h"

namespace kestrane::community {
namespace {

std::string round_reply(std::string_view clock, std::string_view name) {
    return fmt::format(R"(["{}", ["{}", "ann", "0", 3]])", clock, name);
}

TEST(RaceRound, TheServersClockGivesTheSecondsLeft) {
    for (const auto& [clock, left] :
         {std::pair{"12:00:00", 180}, {"12:02:59", 1}, {"12:31:15", 105}, {"23:58:30", 90}}) {
        EXPECT_EQ(decode_race_level(round_reply(clock, "Hill")).value().seconds_left, left) << clock;
    }
    for (const std::string& bad : {round_reply("12:99:00", "Hill"), round_reply("noon", "Hill"), std::string("[1]")}) {
        EXPECT_FALSE(decode_race_level(bad)) << bad;
    }
}

TEST(RaceRound, TheAwardFallsWithThePlaceButNeverBelowNothing) {
    EXPECT_EQ(race_award(3, 12), 200);
    EXPECT_EQ(race_award(1, 250), 2000);
    EXPECT_EQ(race_award(5, 0), 0);
}

using TimeAttack = Scripted;

TEST_F(TimeAttack, AJoinBetweenRoundsWaitsForTheNextRoundsLevel) {
    server->answer("get_online_level.php", round_reply("12:02:55", "Old"));
    server->answer("/lev/", "0");
    enter(kTimeAttackScene);
    player->key("space");
    EXPECT_TRUE(player.sees("ready"));

    server->answer("get_online_level.php", round_reply("12:03:05", "New"));
    player->wait(11'000);
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().nLevel, "New=ann=");
    EXPECT_EQ(server->paths("/lev/").size(), 1U);
}

TEST_F(TimeAttack, AfterAFailedReplyTheLastRoundsLevelIsNotJoined) {
    server->answer("get_online_level.php", round_reply("12:03:00", "Old"));
    enter(kTimeAttackScene);
    server->answer("get_online_level.php", "<html>", 500);
    player.run("wait 6000\nkey space");
    EXPECT_THAT(server->paths("/lev/"), testing::IsEmpty());
    player->key("escape");
    EXPECT_EQ(player->where(), kHubScene);
}

TEST_F(TimeAttack, TheTopPlayersPanelShowsTotalsAndLevelsAndCloses) {
    server->answer("get_highscores_score", R"([["bob", 16900], ["eve", "2500"]])");
    enter(kTimeAttackScene);
    player->key("l");
    EXPECT_TRUE(player.sees("eve"));
    EXPECT_TRUE(player.sees("13"));
    player->tap({670, 79});
    EXPECT_FALSE(player.sees("eve"));
}

}  // namespace
}  // namespace kestrane::community
