// Seeded random taps, drags and keys across the live screens: nothing may crash or meet an unhandled error.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/player/player.h"

namespace kestrane::test {
namespace {

struct RandomPlay {
    std::string device;
    std::uint32_t seed;
    /// Random gestures in all.
    int gestures;
};

/// The keys that some screen listens to, with the navigation keys several times over, as a player presses them.
constexpr std::string_view kKeys[] = {"up",    "down",  "left",  "right",  "up", "down", "left", "right",
                                      "space", "space", "enter", "escape", "w",  "s",    "a",    "d",
                                      "c",     "f",     "l",     "q",      "e",  "r",    "n",    "backspace"};

class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : player_(player), random_(seed) {}

    void play_one() {
        Driver& driver = *player_;
        const int kind = pick(0, 9);
        if (kind < 5) {
            driver.tap(point());
        } else if (kind < 6) {
            driver.drag(point(), point());
        } else {
            driver.key(kKeys[pick(0, std::size(kKeys) - 1)]);
        }
        driver.frames(pick(1, 20));
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    Vec2 point() { return {static_cast<double>(pick(0, 799)), static_cast<double>(pick(0, 479))}; }

    Player& player_;
    std::mt19937 random_;
};

class RandomPlayTest : public testing::TestWithParam<RandomPlay> {};

/// The screens that a player reaches from the main menu.
constexpr std::string_view kLiveScenes[] = {
    "menu",    "selectlevelWorld", "selectlevelEdit", "selectobjectEdit", "editor",          "customize",      "Store",
    "setting", "setup_control",    "selectAccount",   "selectCommunity",  "selectlevelInet", "selectlevelUser"};

TEST_P(RandomPlayTest, NeverCrashesNorMeetsAnUnhandledError) {
    const RandomPlay& play = GetParam();
    Player player({.device = play.device, .driver = {.seed = play.seed}});
    player.start();
    Monkey monkey(player, play.seed);
    for (const std::string_view scene : kLiveScenes) {
        player->scene(scene);
        player->frames(30);
        for (int gesture = 0; gesture < play.gestures; ++gesture) {
            monkey.play_one();
            // Quitting ends the game: start it again on the same documents, as a player would.
            if (player->has_quit()) player.start();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomPlayTest,
                         testing::Values(RandomPlay{"desktop", 1, 400}, RandomPlay{"desktop", 2, 400},
                                         RandomPlay{"phone", 3, 400}, RandomPlay{"phone", 4, 400}),
                         [](const auto& info) { return info.param.device + std::to_string(info.param.seed); });

}  // namespace
}  // namespace kestrane::test
