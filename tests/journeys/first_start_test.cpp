// A new player's first start: the first lesson rides at once, and the career goes on from there to the second world.
#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "shell/state/career_table.h"
#include "tests/support/player/player.h"

namespace kestrane::test {
namespace {

constexpr std::string_view kGiftBox = "s_box1.png";

std::string proof(std::string_view title) {
    return read_file(Path(KESTRANE_PROOFS) / title).value();
}

/// Wins a career level by its proof, opens the gift boxes that its medals bring, and goes on to the next level.
void win_and_go_on(Player& player, std::string_view title) {
    ASSERT_EQ(player->where(), "game");
    ASSERT_TRUE(player.sees(title));
    player.run(proof(title));
    const std::string next = player->game().language.get_btn("next.png");
    for (int wait = 0; wait < 60 && !player.sees_picture(next); ++wait) {
        if (player.sees_picture(kGiftBox)) player.tap_picture(kGiftBox);
        player->wait(250);
    }
    ASSERT_TRUE(player.sees_picture(next)) << title;
    player.tap_picture(next);
    player->wait(1000);
}

class FirstStartTest : public testing::TestWithParam<std::string> {};

TEST_P(FirstStartTest, RidesTheFirstLessonThenTheCareerOnToTheSecondWorldWhichTheFirstWorldsGridKeepsOpen) {
    Player player({.device = GetParam(), .experienced = false});
    player.start();
    const CareerWorld& tutorial = career_worlds()[0];
    for (const CareerLevel& level : tutorial.levels) {
        win_and_go_on(player, level.title);
        if (HasFatalFailure()) return;
    }
    // The last lesson's Next leads to the worlds past the first world's level grid, which alone counts the medals
    // into its file: the world shows its points as of the last visit there, and the medals that the head-up display
    // carries open the second world.
    ASSERT_EQ(player->where(), "selectlevelWorld");
    EXPECT_TRUE(player.sees("0/18"));
    EXPECT_TRUE(player.sees("0/36"));

    // The next start sums the files as they stand, until the first world's levels are seen again.
    player.start();
    ASSERT_EQ(player->where(), "menu");
    player.tap_text(player->game().language.get_text("career b"));
    player->wait(1000);
    ASSERT_EQ(player->where(), "selectlevelWorld");
    EXPECT_FALSE(player.sees("0/36"));
    player.tap_text("0/18");
    player->wait(1000);
    ASSERT_EQ(player->where(), "selectlevelGame");
    // Back: a key on a desktop, a button on a phone.
    if (GetParam() == "phone") {
        player.tap_picture(player->game().language.get_btn("back_r.png"));
    } else {
        player->key("escape");
    }
    player->wait(1000);
    ASSERT_EQ(player->where(), "selectlevelWorld");
    EXPECT_TRUE(player.sees("18/18"));
    // The tile's count stands inside it, where its title stands above.
    player.tap_text("0/36");
    player->wait(1000);
    EXPECT_EQ(player->where(), "selectlevelGame");
    EXPECT_TRUE(player.sees(career_worlds()[1].levels[0].title));
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstStartTest, testing::Values("desktop", "phone"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kestrane::test
