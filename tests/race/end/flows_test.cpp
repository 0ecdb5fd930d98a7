/*
 * Rides levels as a signed-in player and checks where each kind of level leads afterwards: to a
 * reward, a race's ranking, a challenge's next step or the author's levels. A stub in place of the
 * network gives the scripted replies and keeps the requests, so a test checks both what the game
 * shows and what it sent. Many tests first enter a level in the usual way, then change the game
 * state and enter the scene again, because the helper overwrites the level's path and list.
 */
#include <gmock/gmock.h>

#include "career/progress/challenge_run.h"
#include "platform/files/base64.h"
#include "shell/hud.h"
#include "shell/store/medal_file.h"
#include "shell/store/subscriptions.h"
#include "tests/race/end/end_fixture.h"
#include "tests/support/http_stub.h"
#include "tests/support/server/test_client.h"

namespace kestrane::race {
namespace {

using ride::Menu;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Flows = SignedIn;

TEST_F(Flows, NewMedalPointsOpenTheRewardBoxBeforeTheEndMenu) {
    // Two golds at 3 points and a silver at 2 make 8. The silver of this ride makes 10, and that
    // step brings the reward.
    MedalFile{.OpenLev = 6, .medal1 = 2, .medal2 = 1}.save(player.folders(), 2);
    // The file was written after the game had started, so the display has to add up the medals
    // again.
    player->game().hud.get_med();
    enter_career(player);
    ride_to_finish(player);
    player->wait(5500);
    EXPECT_EQ(ride_of(player).menu(), Menu::reward);
    EXPECT_TRUE(player->gWS().new_custom);
    for (int tap = 0; tap < 2; ++tap) player.run("tap 400 240\nwait 3000");
    EXPECT_EQ(ride_of(player).menu(), Menu::finished);
    EXPECT_EQ(player->game().hud.medal_points(), 10);
}

TEST_F(Flows, ARaceSendsItsGhostWithTheTimeAndNeverOffersNext) {
    stub->answer("get_onlinebest", "7");
    stub->answer("add_time_online", "new");
    stub->answer("get_table_online", R"([["zed", 2.9, 1, 7, "0"], ["ann", 3.287, 2, 7, "0"]])");
    enter_as(player, Perexod::userlevels);
    // Entered as an own level first because that sets the level's path, which the race then uses;
    // the kind is changed afterwards.
    player->gWS().perexod = Perexod::multiplayer;
    player->gWS().timeGlob = 100;
    player->scene(ride::kGameScene);
    player->frames(60);
    EXPECT_EQ(player->gWS().textRankingAll, 7);

    ride_to_finish(player);
    player->wait(3000);
    const std::vector<HttpRequest> uploads = stub->requests("add_time_online");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_THAT(uploads[0].url, HasSubstr("add_time_online.php?n=ann&t=3.287&p=1"));
    // The body is the ghost in base64. A body that does not decode becomes an empty text and fails
    // the match instead of ending the test program.
    EXPECT_THAT(base64_decode(uploads[0].body).value_or(""), HasSubstr(R"("n":"ann")"));
    // Ann's row in the table gives rank 2 of 7.
    EXPECT_EQ(player->gWS().textRanking, 2);
    EXPECT_TRUE(player.sees("#2 of 7"));
    // A race earns no experience.
    EXPECT_THAT(stub->paths("add_global_score"), IsEmpty());

    EXPECT_EQ(ride_of(player).menu(), Menu::ended);
    player.run("key space\nframes 60");  // Restart, the first entry: never Next.
    EXPECT_EQ(ride_of(player).menu(), Menu::none);
}

TEST_F(Flows, AChallengeGoesOnToItsEndOnlyFromItsLastLevel) {
    for (const int drawn : {2, 5}) {
        // The run holds as many levels as were drawn so far. With 2 the way leads back to the
        // draw, with 5 to the end of the challenge.
        career::ChallengeRun run{.lives = 3, .levels = std::vector<career::ChallengeLevel>(drawn, {"Hills", "Hills"})};
        run.save(player.folders(), 1);
        enter_as(player, Perexod::online);
        player->gWS().Challenge = true;
        player->gWS().Challenge_dif = 1;
        // The helper leaves the path empty for a level from elsewhere, so it is set after that
        // call and before the scene.
        player->gWS().pathLevel = player.folders().documents / "userlevels" / "Hills";
        player->scene(ride::kGameScene);
        player->frames(90);
        ride_to_finish(player);
        player.run("wait 3000\nkey space\nframes 60");
        EXPECT_EQ(player->where(), drawn == 5 ? "ChallengeEnd" : "selectChallenge");
        EXPECT_EQ(MedalFile::load(player.folders(), 1).OpenLev, 0);
    }
}

TEST_F(Flows, WhenAChallengesTrickLevelRunsOutOfTimeTheSelectKeyPassesNothing) {
    Level level = short_level();
    level.mode = LevelMode::trick;
    level.countdown = 3;
    const Path file = player.folders().documents / "userlevels" / "Tricks";
    write_file(file, format_level(level));
    enter_as(player, Perexod::online);
    GameState& gWS = player->gWS();
    gWS.Challenge = true;
    gWS.pathLevel = file;
    player->scene(ride::kGameScene);
    // A touch of throttle starts the ride, and four seconds outlast the countdown of three.
    player.run("frames 90\nkeydown up\nframes 5\nkeyup up\nwait 4000");
    ASSERT_EQ(ride_of(player).menu(), Menu::ended);
    player.run("key space\nframes 60");  // Restart, not Next.
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(gWS.NomerLevel, 1);
    EXPECT_EQ(ride_of(player).menu(), Menu::none);
}

TEST_F(Flows, AnAuthorIsFollowedAndLeftWithItsPictureAndAnOddNickNamesNoFile) {
    // A portal's page on the way is no picture, and is not stored as one.
    stub->answer_in_turn("lev_im/Hills.jpg", {{200, "<html>Sign in</html>"}, {200, test::grey_picture()}});
    enter_as(player, Perexod::online);
    const Path picture = player.folders().documents / "myfavorites" / "bob.jpg";
    player.run("key escape\nframes 5\nkey f\nframes 10");
    EXPECT_THAT(Subscriptions::load(player.folders()).nicks, ElementsAre("bob"));
    EXPECT_FALSE(file_exists(picture));
    // The first press unfollows and the second follows again, which asks for the picture anew and
    // gets the real one.
    player.run("key f\nframes 10\nkey f\nframes 10");
    EXPECT_EQ(read_file(picture), test::grey_picture());
    player.run("key f\nframes 10");
    EXPECT_THAT(Subscriptions::load(player.folders()).nicks, IsEmpty());
    EXPECT_FALSE(file_exists(picture));

    player->gWS().user_nick = "a=b";
    enter_as(player, Perexod::online);
    player.run("key escape\nframes 5\nkey f\nframes 10");
    // Still the two requests made for bob: following "a=b" asked for no picture, though the nick
    // would have been part of a file name.
    EXPECT_THAT(stub->paths("lev_im"), ElementsAre("/lev_im/Hills.jpg", "/lev_im/Hills.jpg")) << "bob's two alone";
}

TEST_F(Flows, TheOwnPublishedLevelIsRemovedFromTheServerAndTheAuthorsLevelsOpenFromAnother) {
    enter_as(player, Perexod::my);
    player.run("key escape\nframes 5\nkey down\nkey down\nkey space\nwait 600");
    player.tap_text("delete");
    player->wait(700);
    EXPECT_EQ(player->where(), "selectlevelInet");
    // The request names the level, its owner and the full published name, in which "=" separates
    // the parts.
    EXPECT_THAT(stub->paths("pl.php"), Contains(HasSubstr("pl.php?n=Hills&u=ann&a=Hills=ann=_1&pass=")));
    EXPECT_THAT(stub->paths("name.php"), Contains(HasSubstr("gts/name.php?f=Hills&t=levels&pass=")));

    enter_as(player, Perexod::online);
    // Looked at as it is entered: the browser may move on once the stub has answered its list.
    player.run("key escape\nframes 5\nkey down\nkey down\nkey space\nframes 2");
    EXPECT_EQ(player->where(), "selectlevelInet");
    EXPECT_EQ(player->gWS().sort_by, SortBy::author);
}

}  // namespace
}  // namespace kestrane::race
