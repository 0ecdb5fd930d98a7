/*
 * Checks the rules applied when a ride ends: medals, experience, menu entries, the scene that
 * follows and the addresses of server requests. Each rule is called directly with plain values, so
 * no scene or server runs and no test depends on another. Medals and experience go through tables
 * of independent rows. Across these rules, 0 as a held best or a previous rank means there is none
 * yet, while an empty optional means there is nothing to show or nothing readable.
 */
#include "race/end/rules.h"

#include <gmock/gmock.h>

#include "race/end/requests.h"
#include "shell/ui/look.h"

namespace kestrane::race {
namespace {

using ride::Menu;
using testing::ElementsAre;
using testing::IsEmpty;

// Times rise from gold to bronze and scores fall. A result is better when lower for the one and
// when higher for the other, which the trick flag tells judge_medals.
constexpr Thresholds kTimes{.gold = 30, .silver = 40, .bronze = 50};
constexpr Thresholds kScores{.gold = 3000, .silver = 2000, .bronze = 1000};

// Thresholds are exclusive on both sides of bronze: a time of 50 earns no medal but does not count
// as missing bronze either, while 50.001 does. Coins are paid for newly reached tiers only, so
// silver over a held bronze gives 30 and all three at once give 100.
TEST(Medals, AreEarnedOnlyStrictlyBeyondTheirThresholdAndPaidOnce) {
    struct Case {
        double result, held_best;
        // A reference suffices even for the unnamed Thresholds in the last row: brace
        // initialisation of an aggregate extends that temporary to the lifetime of cases. Giving
        // Case a constructor would end this and leave the reference dangling.
        const Thresholds& thresholds;
        bool trick;
        int new_medals, coins;
        // The index of the tier to announce, 0 for bronze up to 2 for gold. On a timed level it is
        // empty unless a medal is new.
        std::optional<int> title;
        bool misses_bronze = false;
    };
    const Case cases[] = {
        {50, 0, kTimes, false, 0, 0, std::nullopt},  // equal to bronze
        {50.001, 45, kTimes, false, 0, 0, std::nullopt, true},
        {999, 1500, kScores, true, 0, 0, std::nullopt, true},
        {29.9, 0, kTimes, false, 3, 100, 2},           // gold from nothing
        {45, 35, kTimes, false, 0, 0, std::nullopt},   // bronze, with silver held
        {35, 45, kTimes, false, 1, 30, 1},             // from bronze to silver
        {1000, 0, kScores, true, 0, 0, std::nullopt},  // equal to bronze
        {1500, 2500, kScores, true, 0, 0, 0},          // a trick level names the run's tier, even one held
        {3500, 0, kScores, true, 3, 100, 2},
        {0, 0, Thresholds{0, 0, 0}, false, 0, 0, std::nullopt},  // nothing beats 0, and 0 never earns gold
    };
    for (const Case& c : cases) {
        // Names the failing row by its result, since every row shares the same expectations.
        SCOPED_TRACE(c.result);
        const MedalJudgement judged = judge_medals(c.result, c.held_best, c.thresholds, c.trick);
        EXPECT_EQ(judged.newly_earned(), c.new_medals);
        EXPECT_EQ(judged.coins(), c.coins);
        EXPECT_EQ(judged.title, c.title);
        EXPECT_EQ(judged.misses_bronze, c.misses_bronze);
    }
    // A score of 0 lies above the gold threshold of -1, yet gold stays unreached, so the
    // comparison alone does not decide it.
    EXPECT_FALSE(judge_medals(0, 0, Thresholds{-1, -2, -3}, true).reached[2]);
}

// The sign is that of result minus best, while the color tells whether that is worse: +0.500 is
// red for a time, and -3 is red for a score. Times keep three decimals and scores none. Without a
// best, or when equal to it, there is no difference to show.
TEST(Medals, TheDifferenceToTheVisitsBestIsGreenWhenBetter) {
    EXPECT_EQ(delta_to_best(12.3, 0, false), std::nullopt);
    EXPECT_EQ(delta_to_best(12.3, 12.3, false), std::nullopt);
    EXPECT_EQ(delta_to_best(12.8, 12.3, false)->text, "+0.500");
    EXPECT_EQ(delta_to_best(12.8, 12.3, false)->color, kRed);
    EXPECT_EQ(delta_to_best(11.788, 12.3, false)->text, "-0.512");
    EXPECT_EQ(delta_to_best(97, 100, true)->text, "-3");
    EXPECT_EQ(delta_to_best(97, 100, true)->color, kRed);
    EXPECT_EQ(delta_to_best(103, 100, true)->text, "+3");
}

// Points add up by part: 15 for completion with Top 100 and 70 for Top 10 with Top 3 make the 85
// of a first completion at rank 1. A tier already held pays nothing, so going from 3 to 1 gives 0.
TEST(Experience, CountsAFirstCompletionAndOnlyNewlyReachedTiers) {
    struct Case {
        int previous, rank, points;
        std::vector<std::string_view> parts;
    };
    const Case cases[] = {
        {0, 57, 15, {"level completed", "Top 100"}},
        {0, 1, 85, {"level completed", "Top 100", "Top 10", "Top 3"}},
        {12, 2, 70, {"Top 10", "Top 3"}},
        {150, 120, 0, {}},
        {99999, 5, 30, {"Top 100", "Top 10"}},
        {3, 1, 0, {}},
    };
    for (const Case& c : cases) {
        const Experience experience = experience_for(c.previous, c.rank);
        EXPECT_EQ(experience.points, c.points) << c.previous << " to " << c.rank;
        EXPECT_EQ(experience.parts, c.parts);
    }
    // "new" becomes a rank beyond every tier rather than 0, so the tiers can still be earned but
    // the completion is not paid again, as in the row from 99999 to 5.
    EXPECT_EQ(previous_rank_from("new"), 99999);
    EXPECT_EQ(previous_rank_from("12"), 12);
    EXPECT_EQ(previous_rank_from("0"), 0);
    // An unreadable answer must stay apart from 0, which would count as a first completion.
    EXPECT_EQ(previous_rank_from("<html>"), std::nullopt);
    EXPECT_EQ(previous_rank_from("-4"), std::nullopt);
}

TEST(EndMenus, OfferWhatEachRideAndStateAllows) {
    // The second member marks a challenge, which shares Perexod::online with ordinary online rides
    // but gets other menus and another scene on quitting.
    const RideKind career{Perexod::playlevels}, own{Perexod::userlevels}, online{Perexod::online};
    const RideKind challenge{Perexod::online, true}, race{Perexod::multiplayer};
    using enum Entry;
    EXPECT_THAT(menu_entries(Menu::pause, career, EndFinal::more), ElementsAre(resume, restart, quit));
    EXPECT_THAT(menu_entries(Menu::pause, own, EndFinal::more), ElementsAre(resume, restart, third, quit));
    EXPECT_THAT(menu_entries(Menu::finished, own, EndFinal::more), ElementsAre(next, restart, third, quit));
    // On the last career level there is nothing to go on to, so next is dropped; compare the
    // credits case below, where next does act.
    EXPECT_THAT(menu_entries(Menu::ended, career, EndFinal::last), ElementsAre(restart, quit));
    EXPECT_THAT(menu_entries(Menu::ended, online, EndFinal::last), ElementsAre(restart, third, quit));
    // A challenge that is over offers next in place of third and quit.
    EXPECT_THAT(menu_entries(Menu::ended, challenge, EndFinal::last), ElementsAre(next, restart));
    // A challenge's trick level whose time ran out offers what is shown, and no Next.
    EXPECT_THAT(menu_entries(Menu::ended, challenge, EndFinal::more), ElementsAre(restart, third, quit));
    EXPECT_THAT(menu_entries(Menu::race_over, race, EndFinal::last), IsEmpty());

    // next_acts must agree with the menus above: where an ended challenge lists no next, it must
    // not act either.
    EXPECT_TRUE(next_acts(Menu::finished, own, EndFinal::more));
    EXPECT_TRUE(next_acts(Menu::ended, career, EndFinal::credits));
    EXPECT_TRUE(next_acts(Menu::ended, challenge, EndFinal::last));
    EXPECT_FALSE(next_acts(Menu::ended, challenge, EndFinal::more));
    EXPECT_FALSE(next_acts(Menu::ended, online, EndFinal::last));
    EXPECT_FALSE(next_acts(Menu::finished, race, EndFinal::more));
    EXPECT_FALSE(next_acts(Menu::pause, career, EndFinal::more));

    // The result is an optional bool, so comparing with false also fails on an empty one. Hidden
    // and undecided are different answers, and the reward menu below leaves restart undecided.
    EXPECT_EQ(shows(Element::next, Menu::ended, challenge, EndFinal::more), false);
    EXPECT_EQ(shows(Element::quit, Menu::ended, challenge, EndFinal::last), false);
    EXPECT_EQ(shows(Element::subscribe, Menu::ended, challenge, EndFinal::last), true);
    EXPECT_EQ(shows(Element::third, Menu::ended, challenge, EndFinal::last), false);
    EXPECT_EQ(shows(Element::resume, Menu::race_over, race, EndFinal::last), false);
    EXPECT_EQ(shows(Element::restart, Menu::reward, career, EndFinal::more), std::nullopt);
}

// The second and third arguments are the level and the number of levels: 5 of 6 leads on, 6 of 6
// is the last. An online ride ends even at 1 of 30.
TEST(EndMenus, LeadOnByWhereTheRideCameFrom) {
    const RideKind career{Perexod::playlevels};
    EXPECT_EQ(end_after_finish(career, 5, 6, 1).menu, Menu::finished);
    EXPECT_EQ(end_after_finish(career, 6, 6, 1).endfinal, EndFinal::last);
    // The same last level leads to the credits when the final argument is 24 instead of 1.
    EXPECT_EQ(end_after_finish(career, 6, 6, 24).endfinal, EndFinal::credits);
    EXPECT_EQ(end_after_finish(RideKind{Perexod::online}, 1, 30, 1).menu, Menu::ended);
    EXPECT_EQ(end_after_finish(RideKind{Perexod::userlevels}, 2, 3, 1).menu, Menu::finished);

    EXPECT_EQ(quit_scene(career), "selectlevelGame");
    EXPECT_EQ(quit_scene({Perexod::online, true}), "selectChallenge");
    EXPECT_EQ(quit_scene({Perexod::online}), "selectlevelInet");
    EXPECT_EQ(quit_scene({Perexod::multiplayer}), "selectOnlineLevel");
    EXPECT_EQ(quit_scene({Perexod::favorites}), "selectlevelUser");
}

TEST(RecordRequests, NameTheLevelAsTheTablesDo) {
    const Board career{levelQueryName("Tutorial 1"), kLocalTable};
    // An empty base leaves just the path and query to compare. The arrow dereferences the optional
    // that build returns, so a request must have been built.
    const auto address = [](const Request& request) { return request.build("", {})->url; };
    EXPECT_EQ(address(best_results(career, Order::ascending)), "/scr/get_highscores.php?l=Tutorial_1&b=game_rec&s=ASC");
    EXPECT_EQ(address(race_best_results(Order::descending)),
              "/scr/get_highscores_online.php?l=onlinebest=&b=game_levels&s=DESC");
    // The race's ghosts are the first of its table by the common script.
    EXPECT_EQ(address(best_results(race_board(), Order::ascending)),
              "/scr/get_highscores.php?l=onlinebest=&b=game_levels&s=ASC");
    // Trailing zeros are dropped from the time: 12.300 is sent as 12.3.
    EXPECT_EQ(address(time_upload(career, "ann", 12.300)), "/scr/add_time.php?l=Tutorial_1&n=ann&t=12.3&b=game_rec");
    // Whatever the server named, it stays a value.
    EXPECT_EQ(address(like_level("a&b=c")), "scr/add_likes.php?n=a%26b=c");
    // The name and time travel in the query and the ghost, already base64, goes unchanged as the
    // body. The single header is the one passed to build.
    const std::optional<HttpRequest> race = race_upload("ann", 9.5, "Z2hvc3Q=").build("", {{"X", "y"}});
    EXPECT_EQ(race->url, "/add_time_online.php?n=ann&t=9.5&p=1");
    EXPECT_EQ(race->body, "Z2hvc3Q=");
    EXPECT_EQ(race->headers.size(), 1u);
}

}  // namespace
}  // namespace kestrane::race
