// Seeded random taps, drags and keys across the live screens: nothing may crash or meet an unhandled error.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "tests/support/player/random_gestures.h"

namespace kestrane::test {
namespace {

struct RandomPlay {
    std::string device;
    std::uint32_t seed;
    /// Random gestures in all.
    int gestures;
};

/// Opens the screen and plays on it like a stranger to the game; quitting starts the game again on the same
/// documents, as a player would.
void play_randomly(Player& player, RandomGestures& gestures, std::string_view scene, int count) {
    player->scene(scene);
    player->frames(30);
    for (int gesture = 0; gesture < count; ++gesture) {
        gestures.play_one();
        if (player->has_quit()) player.start();
    }
}

class RandomPlayTest : public testing::TestWithParam<RandomPlay> {};

TEST_P(RandomPlayTest, NeverCrashesNorMeetsAnUnhandledError) {
    const RandomPlay& play = GetParam();
    Player player({.device = play.device, .driver = {.seed = play.seed}});
    player.start();
    RandomGestures gestures(player, play.seed, {});
    for (const std::string_view scene : kLiveScenes) play_randomly(player, gestures, scene, play.gestures);
}

/// The buttons that close, lead back, cancel or exit, or open a menu that does, as their pictures show them: icons
/// have no words, and the menus' lettered bars are pictures too.
constexpr std::string_view kWayBackPictures[] = {"del.png",    "crest.png",  "back_r.png", "back_l.png",
                                                 "cancel.png", "exit_r.png", "quit.png",   "main_menu_l.png",
                                                 "p_edit.png", "pauseI.png"};
/// The words on the buttons that answer a question on the way out, such as a name prompt that must be answered.
constexpr std::string_view kWayBackWords[] = {"save_changes_b1", "okay", "cancel", "CANCEL", "back", "quit b"};
/// The on-screen keyboard's own key, which has no translation.
constexpr std::string_view kKeyboardOk = "OK";

/// What a player could press to get out of the screen: the answers to a question, the shown buttons that close,
/// cancel, lead back or exit, and last Escape or, on a phone, its back key.
std::vector<std::function<void()>> ways_out(Player& player, bool phone) {
    std::vector<std::function<void()>> ways;
    const Texts& language = player->game().language;
    std::vector<std::string> words{std::string(kKeyboardOk)};
    for (const std::string_view key : kWayBackWords) words.push_back(language.get_text(key));
    const auto shown = player->texts();
    for (const std::string& word : words) {
        const auto shows = [&](const VisibleText& text) { return text.text == word; };
        if (std::ranges::any_of(shown, shows)) ways.push_back([&player, word] { player.tap_text(word); });
    }
    for (const std::string_view picture : kWayBackPictures) {
        for (const std::string& name : {std::string(picture), language.get_btn(picture)}) {
            if (player.sees_picture(name)) ways.push_back([&player, name] { player.tap_picture(name); });
        }
    }
    ways.push_back([&player, phone] { player->key(phone ? "back" : "escape"); });
    return ways;
}

/// What tells one screen from another, a question on it included.
std::string screen_of(Player& player) {
    std::string screen = player->where();
    for (const VisibleText& text : player->texts()) screen += "|" + text.text;
    return screen;
}

/// Presses what a player would to get back to the main menu; on a screen met before, the next way out in turn, as a
/// player does when one led nowhere. Whether the menu came within `steps` presses.
bool find_way_back(Player& player, bool phone, int steps) {
    std::map<std::string, std::size_t> tries;
    for (int step = 0; step < steps && !player->has_quit() && player->where() != "menu"; ++step) {
        const auto ways = ways_out(player, phone);
        // A menu of pictures changes no text, but it changes the ways out.
        const std::string screen = screen_of(player) + "|" + std::to_string(ways.size());
        ways[tries[screen]++ % ways.size()]();
        player->wait(600);
    }
    return !player->has_quit() && player->where() == "menu";
}

TEST_P(RandomPlayTest, EveryScreenLeadsBackToTheMainMenu) {
    const RandomPlay& play = GetParam();
    Player player({.device = play.device, .driver = {.seed = play.seed}});
    player.start();
    RandomGestures gestures(player, play.seed, {});
    for (const std::string_view scene : kLiveScenes) {
        play_randomly(player, gestures, scene, play.gestures / 10);
        const std::string reached = player->where();
        const bool back = find_way_back(player, play.device == "phone", 20);
        EXPECT_TRUE(back) << "No way back from " << reached << " (opened as " << scene << ") to the menu: at "
                          << screen_of(player);
        if (player->has_quit()) player.start();
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, RandomPlayTest,
                         testing::Values(RandomPlay{"desktop", 1, 400}, RandomPlay{"desktop", 2, 400},
                                         RandomPlay{"phone", 3, 400}, RandomPlay{"phone", 4, 400}),
                         [](const auto& info) { return info.param.device + std::to_string(info.param.seed); });

}  // namespace
}  // namespace kestrane::test
