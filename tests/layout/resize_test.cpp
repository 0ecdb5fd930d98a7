// A window that changes shape while the game runs: what is built after it, and the ride's head-up texts, stand as
// they do in a game that started in that shape.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/race/end/end_fixture.h"

namespace kestrane::test {
namespace {

constexpr PixelSize kWide{1280, 720}, kSquarish{1024, 768};

/// The visible texts with their boxes, rounded to whole points.
std::vector<std::string> texts_of(Player& player) {
    std::vector<std::string> shown;
    for (const VisibleText& text : player->texts()) {
        const Box box = text.box();
        shown.push_back(
            fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}", text.text, box.left, box.top, box.right, box.bottom));
    }
    return shown;
}

using Resizing = testing::TestWithParam<std::string>;

TEST_P(Resizing, ScreensBuiltAfterAChangeOfShapeTakeTheNewShape) {
    Player from_start({.device = GetParam(), .driver = {.size = kSquarish}});
    Player resized({.device = GetParam(), .driver = {.size = kWide}});
    from_start.start();
    resized.start();
    resized->resize(kSquarish);
    EXPECT_EQ(resized->gWS().aspectRatio, from_start->gWS().aspectRatio);
    EXPECT_EQ(resized->gWS().ipad, from_start->gWS().ipad);
    for (const std::string_view scene : {"menu", "selectlevelWorld", "setting"}) {
        for (Player* player : {&from_start, &resized}) {
            (*player)->scene(scene);
            (*player)->wait(1500);
        }
        EXPECT_EQ(texts_of(resized), texts_of(from_start)) << scene;
    }
}

/// Where the copies of a picture stand, rounded to whole points.
std::vector<std::string> places_of(Player& player, std::string_view picture) {
    std::vector<std::string> places;
    for (const Vec2 at : player.pictures(picture)) places.push_back(fmt::format("{:.0f} {:.0f}", at.x, at.y));
    return places;
}

TEST_P(Resizing, TheRidesHeadUpTextsAndButtonsKeepToTheirEdges) {
    Player from_start({.device = GetParam(), .driver = {.size = kSquarish}});
    Player resized({.device = GetParam(), .driver = {.size = kWide}});
    for (Player* player : {&from_start, &resized}) {
        player->start();
        race::enter_career(*player);
    }
    resized->resize(kSquarish);
    resized->frames(1);
    from_start->frames(1);
    const std::vector<std::string> expected = texts_of(from_start);
    // A phone's head-up texts are drawn smaller on a tablet's screen, which the ride keeps to as it was entered.
    if (GetParam() == "desktop") {
        EXPECT_EQ(texts_of(resized), expected);
    }
    const auto top_of = [](Player& player, std::string_view text) {
        for (const VisibleText& shown : player->texts()) {
            if (shown.text == text) return shown.box().top - player->platform().stage.view().top;
        }
        return -1.0;
    };
    EXPECT_NEAR(top_of(resized, "Tutorial 1"), top_of(from_start, "Tutorial 1"), 1) << "The title keeps to the top.";
    for (const std::string_view button : {"restartI.png", "pauseI.png"}) {
        EXPECT_EQ(places_of(resized, button), places_of(from_start, button)) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, Resizing, testing::Values("desktop", "phone"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kestrane::test
