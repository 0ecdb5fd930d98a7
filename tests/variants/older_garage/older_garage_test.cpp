/*
 * Pins the older garage at two levels: direct checks of the gold thresholds and of the browsing
 * cursor, then one scripted visit through a simulated player. The visit seeds the documents folder
 * before entering the scene, taps the arrows by position and reads the files back. Its steps build
 * on one another, so their order matters.
 */
#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "platform/runtime/platform.h"
#include "tests/support/player/player.h"
#include "variants/older_garage/older_garage.h"

namespace kestrane::variants {
namespace {

TEST(OlderUnlocks, GoldOpensColoursAndHeadsStepByStep) {
    // Nine golds are one short of preset 2's price and ten meet it exactly, so the threshold is
    // inclusive.
    EXPECT_EQ(highest_open_color(9), 1);
    EXPECT_EQ(highest_open_color(10), 2);
    EXPECT_EQ(highest_open_color(60), 7);
    EXPECT_EQ(highest_open_head(14), 1);
    EXPECT_EQ(highest_open_head(999), 12) << "the challenge head is never opened by gold";
    EXPECT_EQ(gold_for_color(2), 10);
    EXPECT_FALSE(gold_for_color(1));
    EXPECT_EQ(gold_for_head(12), 85);
    EXPECT_FALSE(gold_for_head(13));
}

TEST(OlderUnlocks, TheChosenEntryFollowsTheViewedOneOverOpenEntriesOnly) {
    Browse browse;
    // The first argument caps chosen and the second caps viewed: viewing runs on to 7 while chosen
    // halts at 3.
    for (int i = 0; i < 6; ++i) browse.right(3, 7);
    EXPECT_EQ(browse.viewed, 7);
    EXPECT_EQ(browse.chosen, 3);
    for (int i = 0; i < 3; ++i) browse.left();
    EXPECT_EQ(browse.viewed, 4);
    EXPECT_EQ(browse.chosen, 3) << "it comes down only once the viewed one has come down to it";
    browse.left();
    browse.left();
    EXPECT_EQ(browse.viewed, 2);
    EXPECT_EQ(browse.chosen, 2);
}

class OlderGarageTest : public testing::Test {
protected:
    OlderGarageTest() { player.start(); }

    const Path& documents() { return player.folders().documents; }
    // The reference cast throws std::bad_cast when another scene is current, so call this only
    // while the garage is up.
    OlderGarage& garage() { return dynamic_cast<OlderGarage&>(*player->platform().scenes.current()); }

    test::Player player{{.device = "phone"}};
};

TEST_F(OlderGarageTest, MissingOrStrangeFilesReadAsTheFirstChoicesAndTheArrowsStoreAtOnce) {
    remove_file(documents() / "customize");
    write_file(documents() / "veh", "1\n2\n3\n4\n");
    // The second line is what Nzoloto reads after entry: 10, exactly the price of colour 2.
    write_file(documents() / "completeBeginning", "5\n10\n0\n0\n");
    player->gWS().perexod = Perexod::favorites;
    player->scene("customize - копия");
    player->wait(300);
    EXPECT_EQ(read_file(documents() / "customize"), "1\n1\n1\n");
    EXPECT_EQ(player->gWS().Nzoloto, 10);
    EXPECT_EQ(read_file(documents() / "veh"), "1\n2\n3\n4\n") << "only an arrow writes veh";

    // The second tap views a colour that ten golds don't open, so x20 appears while load_color and
    // the stored first line stay at 2.
    player->tap({635, 190});  // colour, right: preset 2 is open with ten golds
    player->tap({635, 190});
    EXPECT_EQ(garage().look().load_color, 2);
    EXPECT_TRUE(player.sees("x20"));
    EXPECT_EQ(read_file(documents() / "customize"), "2\n1\n1\n");

    player->tap({300, 230});  // vehicle, right
    EXPECT_EQ(read_file(documents() / "veh"), "2\n");

    EXPECT_LT(garage().stand().torso_position().x, 590) << "the figure has been pulled onto its mount";
    player->tap({170, 440});
    player->wait(300);
    EXPECT_EQ(player->where(), "selectlevelFavorites");
}

}  // namespace
}  // namespace kestrane::variants
