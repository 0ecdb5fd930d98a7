// Coins to chest to garage to ride: a chest from the shop gives a card, the garage puts it on, and the ride shows it.
#include <gtest/gtest.h>

#include "collection/catalogue/catalogue.h"
#include "platform/files/files.h"
#include "shell/text/language.h"
#include "tests/support/player/player.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

using collection::Category;
using collection::Item;
using collection::item_named;

/// Whose rare chest, the cheapest, holds a rider's head.
constexpr std::uint64_t kHeadSeed = 3;
constexpr int kCheapestChest = 200;

/// The name on the card that the chest shows: the one text that is new on the screen.
std::string card_shown(Player& player, const std::vector<VisibleText>& before) {
    for (const VisibleText& text : player->texts()) {
        const auto same = [&](const VisibleText& old) { return old.text == text.text; };
        if (item_named(text.text) && std::ranges::none_of(before, same)) return text.text;
    }
    return "";
}

/// Drags the garage's row of cards along until the card is in view.
void scroll_to(Player& player, const std::string& card) {
    for (int drag = 0; drag < 30 && !player.sees(card); ++drag) player->drag({700, 340}, {300, 340});
}

TEST(ChestJourney, CoinsBuyAChestWhoseCardIsPutOnInTheGarageAndShowsInTheNextRide) {
    TestServer server;
    {
        // Only a phone has the shop: a desktop's menu ends in Quit.
        Player desktop({.server = server.address()});
        desktop.start();
        const Texts& language = desktop->game().language;
        EXPECT_TRUE(desktop.sees(language.get_text("quit b")));
        EXPECT_FALSE(desktop.sees(language.get_text("store b")));
    }
    Player player({.device = "phone", .server = server.address(), .driver = {.seed = kHeadSeed}});
    write_file(player.folders().documents / "died", "0\n1000\n");  // no falls yet, and 1000 coins
    player.start();
    const Texts& language = player->game().language;
    ASSERT_TRUE(player.sees("1000"));

    player.tap_text(language.get_text("store b"));
    player->wait(1000);
    ASSERT_EQ(player->where(), "Store");
    player.tap_text(std::to_string(kCheapestChest));
    player->wait(1000);
    const auto offer = player->texts();
    player.tap_text(std::to_string(kCheapestChest));  // the offer's own price, on top
    player->wait(2500);  // The probes answer at the next frames, and the key takes two seconds.
    const std::string card = card_shown(player, offer);
    const Item* item = item_named(card);
    ASSERT_NE(item, nullptr) << "No card shown: " << player.sees("\x01").message();
    ASSERT_EQ(item->piece.category, Category::head) << card << ": the seed must give a head";
    EXPECT_TRUE(player.sees("800"));
    player.tap_text(language.get_text("tap to continue"));
    player->wait(1000);
    player.tap_picture(language.get_btn("back_r.png"));
    player->wait(1000);
    ASSERT_EQ(player->where(), "menu");

    player.tap_text(language.get_text("career b"));
    player->wait(1000);
    player.tap_text("GARAGE");
    player->wait(1000);
    ASSERT_EQ(player->where(), "customize");
    player.tap_text("head");
    player->wait(500);
    scroll_to(player, card);
    player.tap_text(card);
    player->wait(500);
    player.tap_picture(language.get_btn("back_r.png"));
    player->wait(1000);

    ASSERT_EQ(player->where(), "selectlevelWorld");
    player.tap_text("0/18");
    player->wait(1000);
    player.tap_tile("Tutorial 1");
    player->wait(1500);
    ASSERT_EQ(player->where(), "game");
    EXPECT_TRUE(player.sees_picture("customize/head_" + item->piece.id() + ".png")) << card;
}

}  // namespace
}  // namespace kestrane::test
