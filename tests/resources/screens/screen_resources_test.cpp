// Every screen finds the pictures and sounds that it names, on both layouts and in both languages. The player fails
// the test on any picture or sound missing from the built resources.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/player/player.h"

namespace kestrane::test {
namespace {

/// Every scene that can be changed to, the older screens included.
// clang-format off
constexpr std::string_view kScenes[] = {
    "logo", "menu", "setting", "setup_control", "selectAccount", "help",
    "game", "restart", "selectlevelWorld", "selectlevelGame", "selectChallenge", "ChallengeEnd", "GameEnd",
    "customize", "customizeD", "Store",
    "editor", "selectlevelEdit", "selectobjectEdit",
    "selectCommunity", "selectlevelInet", "selectlevelUser", "selectOnlineLevel",
    "menu - копия", "customize - копия", "selectlevelCup", "selectlevelFavorites", "selectlevelMy", "tableView",
    "game_sig", "editor_objects", "gameload", "hel_test", "more_app", "more_app_apple",
};
// clang-format on

struct Setting {
    const char* device;
    const char* locale;

    friend void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.device << " " << setting.locale; }
};

class ScreenResources : public testing::TestWithParam<Setting> {};

TEST_P(ScreenResources, EveryScreenFindsWhatItShows) {
    Player player({.device = GetParam().device, .driver = {.locale = GetParam().locale}});
    player.start();
    for (const std::string_view scene : kScenes) {
        SCOPED_TRACE(scene);
        player->scene(scene);
        EXPECT_EQ(player->where(), scene);
        // Some pictures and sounds come only once a screen has moved in.
        player->frames(40);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ScreenResources,
                         testing::Values(Setting{"desktop", "en-US"}, Setting{"phone", "ru-RU"}),
                         [](const auto& info) { return std::string(info.param.device); });

}  // namespace
}  // namespace kestrane::test
