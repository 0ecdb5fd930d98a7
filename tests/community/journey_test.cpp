/*
 * Plays two long stories against a running test server, each with two signed-in players. In the
 * first, a level passes from search through ride, like and follow to its removal; in the second,
 * two racers share one round of the time attack. What one player does is checked on another
 * player's screen or through plain requests to the server, so it must really have travelled. The
 * steps build on each other and cannot be reordered.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "community/scenes.h"
#include "ride/ride.h"
#include "shell/store/account_file.h"
#include "shell/store/subscriptions.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_server.h"

namespace kestrane::community {
namespace {

/// One player's level as another finds it, through the real server: searched, ridden, liked and followed; then only
/// its author can remove it.
TEST(CommunityJourney, APlayerFindsRidesLikesAndFollowsAnotherPlayersLevelWhichOnlyItsAuthorRemoves) {
    test::TestServer server;
    server.player("ann").publish("Big_Hill");
    // Bob's account is used twice: by this client, which sends requests by hand, and by the player
    // below, which signs in through the game.
    test::TestClient bob_by_hand = server.player("bob", "bobsecret");
    test::Player bob({.server = server.address()});
    // The folders come from a first start; the second start, on the next line, finds the account
    // in them.
    AccountFile{"bob", "bobsecret"}.save(bob.start().folders());
    bob.start()->wait(1500);  // which signs in with the saved account
    ASSERT_TRUE(bob.sees("welcome: bob"));

    bob.run("scene selectlevelInet\nwait 1500\nkey f\nwait 300\ntype Big H\nkey enter\nwait 1500");
    EXPECT_TRUE(bob.sees("Big Hill"));
    EXPECT_FALSE(bob.sees("Start01"));
    bob.run("key space\nwait 1500");
    ASSERT_EQ(bob->where(), "game");
    EXPECT_EQ(bob->gWS().perexod, Perexod::online);

    // The ride comes first, then l likes the level and f follows its author.
    bob.run("keydown up\nwait 6000\nkeyup up\nwait 1500\nkey l\nwait 800\nkey f\nwait 800");
    EXPECT_THAT(Subscriptions::load(bob.folders()).nicks, testing::ElementsAre("ann"));
    const HttpReply listed = server.visitor().post("scr/get_lev_data_find.php?t=levels&f=Big_H&c=date&n=DESC&s=0&l=30");
    // The last number in the row is the likes, now 1, seen by a visitor who has no part in the
    // story.
    EXPECT_EQ(listed.body, R"([1,["Big_Hill","ann",1,1],"0"])");
    EXPECT_EQ(server.visitor().post("scr/get_global_score.php?n=ann&").body, "20");

    bob.run("set sort_by followed\nset sdv 0\nscene selectlevelInet\nwait 1500");
    EXPECT_TRUE(bob.sees("Big Hill"));
    bob.run("key f\nwait 800");
    EXPECT_EQ(bob->gWS().sort_by, SortBy::favorites);
    EXPECT_TRUE(bob.sees("ann"));

    // Only its author removes a level, however the request names her.
    const std::string listed_page = server.visitor().post("scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=30").body;
    // Bob is refused both under his own nick and when he gives ann's, so the nick in the address
    // earns no rights. The listing taken before is compared afterwards to show that the refusals
    // changed nothing.
    for (const char* nick : {"bob", "ann"}) {
        EXPECT_EQ(bob_by_hand.post(fmt::format("pl.php?n=Big_Hill&u={}&a=Big_Hill=ann=_1&pass=unshelf", nick)).status,
                  403);
    }
    EXPECT_EQ(bob_by_hand.post("scr/del_lev_name.php?f=Big_Hill&t=levels").status, 403);
    EXPECT_EQ(server.visitor().post("scr/get_lev_data.php?t=levels&c=date&n=DESC&s=0&l=30").body, listed_page);

    test::Player ann({.server = server.address()});
    AccountFile{"ann", test::kTestPassword}.save(ann.start().folders());
    ann.start()->wait(1500);
    ann.run("set sort_by own\nset sdv 0\nscene selectlevelInet\nwait 1500\nkey space\nwait 1500");
    ASSERT_EQ(ann->gWS().perexod, Perexod::my);
    ann.run("key escape\nwait 500\nkey down\nkey down\nkey space\nwait 300");
    // The button is found by its text in the player's current language, so the test does not
    // depend on a fixed wording.
    ann.tap_text(ann->game().language.get_text("delete_level_my_b2"));
    ann->wait(1500);
    EXPECT_EQ(ann->where(), kBrowserScene);
    EXPECT_TRUE(ann.sees(ann->game().language.get_text("no levels")));
    // The level must be gone from the server as well as from her list.
    EXPECT_EQ(server.visitor().get("lev/Big_Hill=ann=_1").status, 404);
}

/// Signed in, on the time-attack screen.
class Racer {
public:
    Racer(const test::TestServer& server, const std::string& nick) : player_({.server = server.address()}) {
        AccountFile{nick, test::kTestPassword}.save(player_.start().folders());
        player_.start()->wait(1500);
        player_.run("scene selectOnlineLevel\nwait 500");
    }

    test::Player& operator*() { return player_; }
    test::Player* operator->() { return &player_; }

    void join() {
        // Leaves the up key held down for the ride; finish() releases it, so each join() needs its
        // finish(). A failed ASSERT here returns from join() only, and the test itself goes on.
        player_.run("key space\nwait 1500\nkeydown up\nwait 500");
        ASSERT_EQ(player_->where(), "game");
    }

    void finish() {
        player_.run("wait 6500\nkeyup up\nwait 1000");
        EXPECT_TRUE(ride::Ride::current(player_->game())->state().runEnded());
    }

private:
    test::Player player_;
};

TEST(RaceJourney, TwoRacersMeetAsGhostsAndInTheResults) {
    test::TestServer server;
    server.set_time(test::TestServer::kStartTime + 5);  // 175 s left in the round
    server.player("ann");
    server.player("bob");

    Racer ann(server, "ann");
    ann.join();
    EXPECT_FALSE((*ann).sees("bob"));
    // Ann's ride has to be over before bob joins: his game can then show her as a ghost, while
    // hers had nobody to show.
    ann.finish();
    Racer bob(server, "bob");
    bob.join();
    EXPECT_TRUE((*bob).sees("ann"));  // the name over her ghost
    bob.finish();

    // The two clocks run on to the round's end.
    (*ann)->wait(160'000);
    (*bob)->wait(160'000);
    // Each of them must see both names, ann included, although her ride ended before bob's began.
    for (Racer* racer : {&ann, &bob}) {
        EXPECT_TRUE((**racer).sees("You finished #"));
        EXPECT_TRUE((**racer).sees("ann"));
        EXPECT_TRUE((**racer).sees("bob"));
    }
}

}  // namespace
}  // namespace kestrane::community
