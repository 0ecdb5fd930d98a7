/*
 * Plays whole scenes to check what chests, rewards and the rating prompt charge, grant, save and
 * show. The fixture puts a stub in place of the network, starts a player on it, and can open an
 * offer in the store by tapping a fixed point. Results are read from the game's memory, from the
 * files the player saved and from the text on the screen. Both the player and the stub come into
 * being in start(), so the other helpers work only after it.
 */
#include <gmock/gmock.h>

#include "collection/rewards/grant.h"
#include "collection/rewards/reward_box.h"
#include "collection/shop/rating_prompt.h"
#include "shell/hud.h"
#include "shell/sounds.h"
#include "shell/store/counter_files.h"
#include "tests/shell/ui/coins_brightness.h"
#include "tests/support/http_stub.h"
#include "tests/support/player/player.h"

namespace kestrane::collection {
namespace {

constexpr Vec2 kAnywhere{100, 120};
constexpr Vec2 kEpicTile{600, 150}, kLegendaryTile{600, 280};
constexpr Vec2 kBuyButton{400, 360}, kOfferCross{735, 90};

class Rewards : public testing::Test {
protected:
    void start(std::string device, PixelSize size = {800, 480}) {
        const auto go_online = [this](Platform& platform) {
            stub = &test::HttpStub::install(platform.network);
            stub->answer("get_ver", "[100000,1]");
        };
        player.emplace(
            test::PlayerOptions{.device = std::move(device), .driver = {.size = size, .prepare = go_online}});
        player->start();
    }

    // Brings the purse to exactly `coins` by adding the difference, which may be negative: with
    // 600 held, asking for 499 adds -101.
    void open_offer(Vec2 tile, int coins) {
        game().hud.add_money(coins - game().gWS.money);
        player->run("set perexod store\nscene Store");
        driver().tap(tile);
        driver().wait(600);
    }

    // The first * opens the optional, the second is the player's own and yields its driver. Before
    // start() the optional is empty.
    Driver& driver() { return **player; }
    Game& game() { return driver().game(); }
    // Reads the saved file at each call, so it tells what was stored, not what the game holds in
    // memory.
    std::vector<std::string> owned() { return OwnedCards::load(player->folders()).names; }

    std::optional<test::Player> player;
    test::HttpStub* stub = nullptr;
};

TEST_F(Rewards, BoughtChestGrantsTheCardItShowsAndCannotBeLeftWhileOpening) {
    start("android");
    open_offer(kLegendaryTile, 2000);
    driver().tap(kBuyButton);
    EXPECT_EQ(DiedFile::load(player->folders()).money, 0);

    // The price is already gone from the saved file, but 1200 ms into the opening no card is
    // recorded yet; the 800 ms that follow bring it.
    player->run("key back\ntap 160 433\nwait 1200");
    EXPECT_EQ(driver().where(), "Store");
    EXPECT_TRUE(owned().empty());

    driver().wait(800);
    // ASSERT ends the test on a wrong count, so owned()[0] is never read from an empty vector.
    ASSERT_EQ(owned().size(), 1);
    EXPECT_TRUE(item_named(owned()[0])->is_gold());
    EXPECT_TRUE(player->sees(owned()[0]));

    driver().tap(kAnywhere);
    EXPECT_FALSE(player->sees("tap to continue"));
    driver().key("back");
    EXPECT_EQ(driver().where(), "menu");
}

TEST_F(Rewards, ANewWindowShapeWaitsForTheOfferAndTheChestBoughtFromIt) {
    start("phone");
    open_offer(kLegendaryTile, 2000);
    driver().resize({1024, 768});
    driver().wait(1000);
    ASSERT_TRUE(player->sees("legendary chest")) << "The offer stays.";
    driver().tap(kBuyButton);
    driver().wait(300);
    driver().resize({800, 480});
    driver().wait(2500);
    ASSERT_EQ(owned().size(), 1) << "The chest paid for opens on.";
    EXPECT_TRUE(player->sees(owned()[0]));
}

TEST_F(Rewards, TheHintToCloseStaysBelowThePrizeOnASquareScreen) {
    start("phone", {640, 480});
    open_offer(kLegendaryTile, 2000);
    driver().tap(kBuyButton);
    driver().wait(2500);
    const std::vector<VisibleText> texts = driver().texts();
    const auto shown = [&](std::string_view text) {
        return std::find_if(texts.begin(), texts.end(), [&](const VisibleText& t) { return t.text == text; });
    };
    ASSERT_NE(shown("tap to continue"), texts.end());
    // The open chest's body hangs 80 points below the screen's centre, and reaches some 50 further down.
    EXPECT_GT(shown("tap to continue")->centre.y, kScreenCentre.y + 80 + 50);
}

TEST_F(Rewards, OfferTakesNothingWithoutTheCoinsOrTheNetworkOrWhenClosed) {
    start("phone");
    player->run("set perexod store\nscene Store\nwait 600");
    ASSERT_GT(test::brightest_of_the_coins(*player), 0.9) << "The coins are bright in the shop itself.";
    open_offer(kEpicTile, 499);
    EXPECT_LT(test::brightest_of_the_coins(*player), 0.6) << "The offer's backdrop dims them with the rest.";
    driver().tap(kBuyButton);
    driver().wait(1000);
    EXPECT_TRUE(player->sees("enough coins"));

    // Set directly, because open_offer() would enter the store anew and the offer must stay open.
    // 600 coins pass the price check that stopped 499, which leaves the network as the reason to
    // refuse.
    game().gWS.money = 600;
    stub->online = false;
    driver().tap(kBuyButton);
    driver().wait(1000);
    EXPECT_TRUE(player->sees("network setting"));

    driver().tap(kOfferCross);
    EXPECT_FALSE(player->sees("epic chest"));
    EXPECT_EQ(game().gWS.money, 600);
    EXPECT_TRUE(owned().empty());
}

TEST_F(Rewards, HourlyChestWaitsForTheNetworkKeepsTheKeysAndPaysTheCoinsItShows) {
    start("desktop");
    std::vector<std::string_view> every_name;
    for (const Item& item : catalogue()) every_name.push_back(item.name);
    // With every card owned there is no new one to grant, so the chest has to pay coins.
    OwnedCards::record(player->folders(), every_name);
    const double money_before = game().gWS.money;

    stub->online = false;
    player->run("wait 1500\ntap 105 285\nwait 3000");
    EXPECT_EQ(game().gWS.money, money_before);

    stub->online = true;
    player->run("key space\nkey space\nwait 2100");
    // The gain is taken from the saved file and then looked for on the screen: 50 coins won must
    // show as "+ 50".
    const int won = static_cast<int>(DiedFile::load(player->folders()).money - money_before);
    const std::string label = "+ " + std::to_string(won);
    EXPECT_TRUE(player->sees(label));
    EXPECT_TRUE(player->sees("continue")) << "the key that closes it";

    player->run("key space\nwait 500");
    EXPECT_FALSE(player->sees(label));
    EXPECT_EQ(driver().where(), "menu");
}

TEST_F(Rewards, ExperienceShowsAtOnceAndIsResentThreeTimesAtMost) {
    start("phone");
    game().gWS.nick = "ann";
    game().gWS.score = 50;
    stub->fail("add_global_score");
    grant(game(), {Reward::Type::xp, nullptr, 700});
    EXPECT_EQ(game().gWS.score, 750);

    driver().wait(20000);
    // The 700 points gained are sent, not the new total of 750. Four equal requests are the first
    // one and its three repeats.
    EXPECT_EQ(stub->paths("add_global_score"), std::vector<std::string>(4, "/add_global_score.php?n=ann&s=700"));
}

TEST_F(Rewards, BoxShowsItsCardsAfterOnePressAndReportsOnceAfterTheNext) {
    start("desktop");
    int closings = 0;
    RewardBox box(game());
    box.open(game().mes_gr, new_cards(12, 3), [&] { ++closings; });

    player->run("key space\nwait 700");
    EXPECT_FALSE(player->sees("Future")) << "a press while it appears does not count";
    EXPECT_TRUE(driver().platform().audio.sound_on(channel::kRewardOpening) == game().sounds.light_sound);

    player->run("key space\nwait 500");
    EXPECT_TRUE(player->sees("Future"));
    EXPECT_TRUE(player->sees("Bloody trail"));
    EXPECT_FALSE(driver().platform().audio.is_playing(channel::kRewardOpening));

    // Two presses in a row must give a single report, and it comes only some time after them, so
    // the count is still 0 right away.
    player->run("tap 100 120\nkey space");
    EXPECT_EQ(closings, 0);
    driver().wait(1000);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(driver().where(), "menu");
    EXPECT_TRUE(owned().empty());
}

TEST_F(Rewards, RatingPromptAcceptsOnlyOnlineAndCanBeClosedOnlyAfterAWhile) {
    start("phone");
    std::string answers;
    RatingPrompt prompt(game());
    prompt.f_game(game().mes_gr, {[&] { answers += "rate "; }, [&] { answers += "crest "; }});

    stub->online = false;
    // Neither tap counts: the one on the cross comes too early and the accepting one is made
    // offline. Online, the same accepting tap adds "rate " and leaves the prompt open, so the
    // cross can add "crest " after the wait.
    player->run("tap 768 50\ntap 400 400");
    stub->online = true;
    player->run("tap 400 400\nwait 2600\ntap 768 50");
    EXPECT_EQ(answers, "rate crest ");
    EXPECT_FALSE(player->sees("Do you like"));
}

}  // namespace
}  // namespace kestrane::collection
