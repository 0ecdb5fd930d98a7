#include <gmock/gmock.h>

#include "community/time_attack/online_level_end.h"
#include "shell/race_clock.h"
#include "tests/ride/scene/riding_player.h"

namespace kestrane::community {
namespace {

/// The ride of a race, as the game scene holds it, with the overlay laid over it.
struct RaceRide : Scene {
    explicit RaceRide(Game& game) : Scene(game) { follow_race_rounds(ride); }
    ride::Ride ride{*this};
};

class RaceEnd : public testing::Test {
protected:
    RaceEnd() {
        add_scene<RaceRide>(player->game(), "game");
        player.enter(ride::flat_level());
        GameState& gWS = player->gWS();
        gWS.nick = "me";
        gWS.NameLev[0] = "Hills";
        gWS.timeGlob = 100;  // well into a round
        player.run("set perexod multiplayer\nscene game\nframes 30");
    }

    /// Rides the last seconds of a round in which the player came `place` of `racers`.
    void close_round(int place, int racers) {
        player->gWS().textRanking = place;
        player->gWS().textRankingAll = racers;
        player->game().race_clock.start_race_timer(12);
        player->wait(3'500);
    }

    ride::RidingPlayer player;
    test::HttpStub& server = *player.server;
};

TEST_F(RaceEnd, PaysTheAwardOfThePlaceAndRestartsOnTheNextRoundsLevel) {
    server.answer("get_highscores_online", R"([["eve", "11.2", "1"], ["bob", "12.0", "0"], ["me", "12.5", "0"]])");
    server.answer("add_global_score", "1200");
    server.answer_in_turn("get_online_level_next",
                          {{.status = 200, .body = R"(["12:02:58", ["Hills", "ann", 1, 0]])"},
                           {.status = 200, .body = R"(["12:03:00", ["Next_One", "bob", "2", 7]])"}});
    server.answer("/lev/Next_One", format_level(ride::flat_level()));
    const double money = player->gWS().money;

    close_round(3, 12);
    EXPECT_TRUE(player.sees("You finished #3"));
    EXPECT_TRUE(player.sees("+ 200"));  // (12 - 2) x 20
    EXPECT_EQ(player->gWS().money, money + 200);
    EXPECT_THAT(server.paths("add_global_score"), testing::ElementsAre("/add_global_score.php?n=me&s=200"));

    player->wait(10'000);  // the server names the next level at its second asking, and a second later it shows
    EXPECT_TRUE(player.sees("Next level: Next One"));
    EXPECT_EQ(server.paths("get_online_level_next").size(), 2U);
    EXPECT_EQ(player->where(), "game");
    EXPECT_EQ(player->gWS().nLevel, "Next_One=bob=_2");
    EXPECT_EQ(player->gWS().NameLev[0], "Next_One");
    EXPECT_EQ(player->gWS().pathLevel, player.folders().temporary / "Next_One=bob=_2");
}

TEST_F(RaceEnd, AnUnlistedPlayerOrALyingServerGetsNothing) {
    struct Case {
        std::string table;
        int status;
        bool finished;
    };
    const Case cases[] = {
        {R"([["eve", "11.2", "1"]])", 200, false},  // not among the racers shown
        {"[]", 200, false},                         // nobody finished
        {R"([["me", "12.5", "0"]])", 500, true},    // an error page is no table
        {R"({"me": 1})", 200, true},                // nor is any other form
    };
    server.answer("add_global_score", "1200");
    for (const Case& c : cases) {
        server.answer("get_highscores_online", c.table, c.status);
        player->gWS().timeGlob = 100;
        player.run("scene game\nframes 30");
        const double money = player->gWS().money;
        close_round(1, 250);
        EXPECT_EQ(player.sees("did not finish"), !c.finished) << c.table;
        EXPECT_EQ(player->gWS().money, money) << c.table;
    }
    EXPECT_THAT(server.paths("add_global_score"), testing::IsEmpty());
}

TEST_F(RaceEnd, CountsAtMostAHundredRacers) {
    server.answer("get_highscores_online", R"([["me", "12.5", "0"]])");
    server.answer("add_global_score", "5000");
    close_round(1, 250);
    EXPECT_EQ(player->gWS().textRankingAll, 100);
    EXPECT_THAT(server.paths("add_global_score"), testing::ElementsAre("/add_global_score.php?n=me&s=2000"));
}

}  // namespace
}  // namespace kestrane::community
