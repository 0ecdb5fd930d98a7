// The screen showing when the window changes shape is laid out again in place: it stands as the same screen opened
// at the new shape does, and what the player did on it stays.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "community/scenes.h"
#include "drive/riding.h"
#include "platform/display/leaves.h"
#include "ride/ride.h"
#include "shell/text/language.h"
#include "shell/tutorial/tutorial.h"
#include "shell/ui/toast.h"
#include "tests/race/end/end_fixture.h"
#include "tests/support/http_stub.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

constexpr PixelSize kWide{800, 480}, kSquarish{1024, 768}, kWider{1280, 720};
/// Long enough for every screen's entrance to end.
constexpr double kSettleMs = 1500;
constexpr double kFarPast = 2000;
/// The rounds' clock, which runs on the server's time.
constexpr std::string_view kRoundClock[] = {"starting: ", "time to end: "};

void collect_leaves(const Node& node, Box in_view, std::vector<std::string>& leaves) {
    if (!node->visible || node->alpha <= 0) return;
    if (const Group group = node.as<GroupNode>()) {
        if (group->clip) in_view = in_view.clipped(group->screen_bounds());
        for (const Node& child : group->children()) collect_leaves(child, in_view, leaves);
        return;
    }
    const Box bounds = node->screen_bounds();
    const Box shown = bounds.clipped(in_view);
    if (shown.width() <= 0 || shown.height() <= 0) return;
    // Covers, and the backdrop's bars that jump about by themselves, reach far past any screen.
    if (bounds.width() > kFarPast || bounds.height() > kFarPast) return;
    const char* kind = node.as<TextNode>() ? "text" : node.as<ImageNode>() ? "image" : "shape";
    const Color& color = node->color;
    std::string leaf = fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f} #{:.2f}{:.2f}{:.2f}", kind, shown.left, shown.top,
                                   shown.right, shown.bottom, color.r, color.g, color.b);
    if (const Text text = node.as<TextNode>()) {
        for (const std::string_view clock : kRoundClock) {
            if (text->text.starts_with(clock)) return;
        }
        leaf += " " + text->text;
    }
    leaves.push_back(std::move(leaf));
}

/// Every visible text, picture and shape with its box in view, rounded to whole points, and its colour, which shows
/// the focus on some screens; from the bottom up.
std::vector<std::string> layout_of(Player& player) {
    std::vector<std::string> leaves;
    const Stage& stage = player->platform().stage;
    collect_leaves(stage.root(), stage.view(), leaves);
    return leaves;
}

/// Whether the two layouts are equal; if not, what only one of them has.
testing::AssertionResult same_layout(const std::vector<std::string>& resized, const std::vector<std::string>& opened) {
    if (resized == opened) return testing::AssertionSuccess();
    const auto only_in = [](const std::vector<std::string>& one, const std::vector<std::string>& other) {
        std::string listed;
        for (const std::string& leaf : one) {
            if (std::ranges::find(other, leaf) == other.end()) listed += " [" + leaf + "]";
        }
        return listed;
    };
    return testing::AssertionFailure() << "only after the resize:" << only_in(resized, opened)
                                       << "\nonly when opened at that shape:" << only_in(opened, resized);
}

/// Every screen that a menu leads to, but the ride and the screens that close by themselves (both below), the logo,
/// and the older garage, whose rider is nudged by random numbers, which the players have drawn differently.
constexpr std::string_view kScenes[] = {"menu",
                                        "setting",
                                        "setup_control",
                                        "selectAccount",
                                        "selectlevelWorld",
                                        "selectlevelGame",
                                        "selectChallenge",
                                        "Store",
                                        "customize",
                                        "selectlevelEdit",
                                        "selectobjectEdit",
                                        "editor",
                                        community::kHubScene,
                                        community::kBrowserScene,
                                        community::kSavedLevelsScene,
                                        community::kTimeAttackScene,
                                        "selectlevelFavorites",
                                        "selectlevelMy"};

using Relayout = testing::TestWithParam<std::string>;

TEST_P(Relayout, EveryScreenStandsAsOneOpenedAtTheNewShape) {
    TestServer server;
    // All start alike, since the first start saves a touch layout for the shape of that moment.
    const PlayerOptions options{.device = GetParam(), .server = server.address(), .driver = {.size = kWide}};
    Player resized(options), wide(options), squarish(options), wider(options);
    const std::pair<Player*, PixelSize> opened_at[] = {{&squarish, kSquarish}, {&wider, kWider}, {&wide, kWide}};
    for (Player* player : {&resized, &wide, &squarish, &wider}) player->start();
    for (const auto& [player, size] : opened_at) (*player)->resize(size);
    for (Player* player : {&resized, &wide, &squarish, &wider}) (*player)->wait(kSettleMs);
    // Each is looked at as long after it was built, at the same time of the game's clock, which some screens show.
    const auto open_at = [&](Player& player, std::string_view scene, double built_ms) {
        player->wait(built_ms - player->platform().clock.now_ms());
        player->scene(scene);
        player->wait(kSettleMs);
    };
    for (const std::string_view scene : kScenes) {
        double built_ms = resized->platform().clock.now_ms() + kSettleMs;
        open_at(resized, scene, built_ms);
        for (const auto& [player, size] : opened_at) {
            resized->resize(size);
            resized->wait(kSettleMs);
            open_at(*player, scene, built_ms += kSettleMs);
            EXPECT_TRUE(same_layout(layout_of(resized), layout_of(*player)))
                << scene << " made " << size.width << "x" << size.height;
        }
        EXPECT_EQ(resized->where(), scene);
    }
}

TEST(RelayoutKeeps, TheFocusThePageAndTheTypedText) {
    TestServer server;
    Player player({.server = server.address()});
    player.start();
    player.run("scene menu\nwait 1500\nkey down\nkey down\nkey down");
    player->resize(kSquarish);
    player.run("wait 500\nkey space\nwait 1000");
    EXPECT_EQ(player->where(), "setting") << "The focus stays on the fourth entry.";

    for (int number = 1; number <= 8; ++number) {
        write_file(player.folders().documents / "userlevels" / fmt::format("Level {}", number),
                   format_level(race::short_level()));
    }
    const auto titles = [&player] {
        std::vector<std::string> shown;
        for (const VisibleText& text : player->texts()) {
            if (text.text.starts_with("Level ")) shown.push_back(text.text);
        }
        return shown;
    };
    player.run("scene selectlevelEdit\nwait 1500");
    const std::vector<std::string> first_page = titles();
    player.run("key right\nkey right\nkey right\nwait 1000");
    const std::vector<std::string> turned = titles();
    ASSERT_NE(turned, first_page);
    player->resize(kWide);
    player->wait(1000);
    EXPECT_EQ(titles(), turned) << "The list stays on its page.";

    player.run(fmt::format("scene {}\nwait 2000\nkey f\nwait 500\ntype hills", community::kBrowserScene));
    player->resize(kSquarish);
    player->wait(1000);
    EXPECT_EQ(player->where(), community::kBrowserScene);
    EXPECT_TRUE(player.sees("hills")) << "The search stays open with what was typed.";
}

/// Resizes the window, and runs the game to the end of the first frame after the screen showing was built anew.
void resize_until_rebuilt(Player& player, PixelSize size) {
    const LifetimeOwner listening;
    bool rebuilt = false;
    player->platform().scenes.rebuilt.connect(listening, [&rebuilt] { rebuilt = true; });
    player->resize(size);
    for (int frame = 0; frame < 60 && !rebuilt; ++frame) player->frames(1);
    ASSERT_TRUE(rebuilt) << player->where();
}

// No entrance plays again, and nothing that the screen had fetched is waited for again.
TEST_P(Relayout, AScreenBuiltAnewStandsAtOnceAsItWill) {
    TestServer server;
    Player player({.device = GetParam(), .server = server.address(), .driver = {.size = kWide}});
    player.start();
    for (const std::string_view scene : kScenes) {
        player->scene(scene);
        player->wait(kSettleMs);
        resize_until_rebuilt(player, kSquarish);
        const std::vector<std::string> at_once = layout_of(player);
        player->wait(kSettleMs);
        EXPECT_TRUE(same_layout(at_once, layout_of(player))) << scene;
        player->resize(kWide);
        player->wait(kSettleMs);
    }
}

void collect_picture_widths(const Node& node, std::vector<double>& widths) {
    if (const Group group = node.as<GroupNode>()) {
        for (const Node& child : group->children()) collect_picture_widths(child, widths);
    } else if (const Image image = node.as<ImageNode>(); image && image->size == Vec2{150, 90} && image->picture) {
        widths.push_back(image->picture->size().x);
    }
}

/// The widths in pixels of the pictures that the level tiles show, whose frames are 150 points wide.
std::vector<double> tile_picture_widths(Player& player) {
    std::vector<double> widths;
    collect_picture_widths(player->platform().stage.root(), widths);
    return widths;
}

// On a phone, whose swipe moves no focus.
TEST(RelayoutKeeps, TheBrowsersRowsAndPicturesWithoutAskingForThemAgain) {
    Player player({.device = "phone"});
    player.start();
    HttpStub& server = HttpStub::install(player->platform().network);
    // Nine levels: a page and a half.
    std::string rows;
    for (int number = 1; number <= 9; ++number) rows += fmt::format(R"(["Hill{}", "ann", 1, 0], )", number);
    server.answer("get_lev_data", "[9, " + rows + R"("0"])");
    server.answer("/lev_im/", grey_picture());
    const auto asked = [&server] { return std::pair{server.paths("get_lev_data"), server.paths("/lev_im/")}; };
    constexpr std::string_view kStandIn = "Game/noimage.jpg";

    player->scene(community::kBrowserScene);
    player->wait(kSettleMs);
    const auto asked_on_opening = asked();
    ASSERT_EQ(asked_on_opening.first.size(), 1U);
    ASSERT_TRUE(player.sees("Hill1"));
    ASSERT_THAT(player.pictures(kStandIn), testing::IsEmpty());
    const std::vector<std::string> opened = layout_of(player);
    resize_until_rebuilt(player, kSquarish);
    EXPECT_TRUE(player.sees("Hill1")) << "The rows stand at once.";
    EXPECT_THAT(player.pictures(kStandIn), testing::IsEmpty()) << "and so do their pictures.";
    player->frames(1);
    EXPECT_THAT(tile_picture_widths(player), testing::ElementsAreArray(std::vector<double>(9, 192)))
        << "and are decoded anew for the larger window.";
    resize_until_rebuilt(player, kWide);
    EXPECT_TRUE(same_layout(layout_of(player), opened));
    EXPECT_EQ(asked(), asked_on_opening);

    // A turn asks for the rows beyond, as it does, and a new shape on the new page asks for nothing.
    player.run("drag 600 240 200 240\nwait 1000");
    ASSERT_TRUE(player.sees("Hill9"));
    const auto asked_on_turning = asked();
    const std::vector<std::string> turned = layout_of(player);
    resize_until_rebuilt(player, kSquarish);
    resize_until_rebuilt(player, kWide);
    EXPECT_TRUE(same_layout(layout_of(player), turned));
    EXPECT_EQ(asked(), asked_on_turning);
}

// Built once, since building them has effects; they stand in the middle, over a cover.
TEST_P(Relayout, TheScreensThatCloseByThemselvesStandAsOnesOpenedAtTheNewShape) {
    const PlayerOptions options{.device = GetParam(), .driver = {.size = kWide}};
    for (const std::string_view scene : {"GameEnd", "ChallengeEnd"}) {
        Player resized(options), squarish(options);
        for (Player* player : {&resized, &squarish}) player->start();
        squarish->resize(kSquarish);
        for (Player* player : {&resized, &squarish}) (*player)->scene(scene);
        resized->wait(kSettleMs);
        resized->resize(kSquarish);
        resized->wait(kSettleMs);
        squarish->wait(2 * kSettleMs);
        EXPECT_TRUE(same_layout(layout_of(resized), layout_of(squarish))) << scene;
        EXPECT_EQ(resized->where(), scene);
    }
}

TEST_P(Relayout, TheRidesMenusStandAsOnARideEnteredAtTheNewShape) {
    const PlayerOptions options{.device = GetParam(), .driver = {.size = kWide}};
    Player resized(options), squarish(options);
    for (Player* player : {&resized, &squarish}) player->start();
    squarish->resize(kSquarish);
    const auto both = [&](const std::function<void(Player&)>& step) {
        for (Player* player : {&resized, &squarish}) step(*player);
    };
    const auto compare_after_resizing = [&](std::string_view menu) {
        resized->resize(kSquarish);
        resized->wait(kSettleMs);
        squarish->wait(kSettleMs);
        EXPECT_TRUE(same_layout(layout_of(resized), layout_of(squarish))) << menu;
    };
    both([](Player& player) {
        race::enter_career(player);
        player->key("escape");
        player->wait(kSettleMs);
    });
    compare_after_resizing("paused");
    resized->resize(kWide);
    both([](Player& player) {
        player->key("escape");
        race::ride_to_finish(player);
        // The medals and coins are handed out first.
        for (int waited = 0; waited < 20 && race::ride_of(player).menu() == ride::Menu::reward; ++waited) {
            player->wait(500);
        }
        player->wait(kSettleMs);
    });
    ASSERT_EQ(race::ride_of(resized).menu(), ride::Menu::finished);
    compare_after_resizing("finished");
}

// From a wider shape the column's edge moves, so an entry that was still sliding in must end at the new one.
TEST_P(Relayout, ThePauseMenuResizedWhileItSlidesInStandsAsOneOpenedAtTheNewShape) {
    Player resized({.device = GetParam(), .driver = {.size = kWider}});
    Player squarish({.device = GetParam(), .driver = {.size = kSquarish}});
    for (Player* player : {&resized, &squarish}) {
        player->start();
        race::enter_career(*player);
        (*player)->key("escape");
    }
    resized->wait(100);
    resized->resize(kSquarish);
    resized->wait(kSettleMs);
    squarish->wait(kSettleMs);
    EXPECT_TRUE(same_layout(layout_of(resized), layout_of(squarish)));
}

std::vector<std::string> placed(const std::vector<VisibleText>& texts) {
    std::vector<std::string> shown;
    for (const VisibleText& text : texts)
        shown.push_back(fmt::format("{} {:.0f} {:.0f}", text.text, text.centre.x, text.centre.y));
    return shown;
}

/// A screen, and keys that change what it shows.
struct Moved {
    std::string_view scene;
    std::vector<std::string_view> keys;
};

// Made squarish and wide again, each screen shows what it showed.
TEST(RelayoutKeeps, WhatTheKeysChanged) {
    TestServer server;
    Player player({.server = server.address()});
    player.start();
    const Moved moves[] = {
        {"setting", {"down", "down"}},          {"selectlevelWorld", {"right", "right", "right", "right"}},
        {"selectlevelGame", {"right", "down"}}, {"selectChallenge", {"e"}},
        {"customize", {"e", "right", "right"}}, {"selectlevelEdit", {"e"}},
        {community::kHubScene, {"right"}},      {community::kBrowserScene, {"e", "right"}}};
    for (const auto& [scene, keys] : moves) {
        player->scene(scene);
        player->wait(kSettleMs);
        const std::vector<std::string> opened = layout_of(player);
        for (const std::string_view key : keys) {
            player->key(key);
            player->wait(300);
        }
        player->wait(kSettleMs);
        const std::vector<std::string> moved = layout_of(player);
        EXPECT_NE(moved, opened) << scene << ": the keys change nothing";
        player->resize(kSquarish);
        player->wait(kSettleMs);
        player->resize(kWide);
        player->wait(kSettleMs);
        EXPECT_EQ(layout_of(player), moved) << scene;
    }
}

// Swiped by a finger, so that no focus moves with them.
TEST(RelayoutKeeps, WhereAStripAndAPageWereSwiped) {
    Player player({.device = "phone"});
    player.start();
    for (int number = 1; number <= 8; ++number) {
        write_file(player.folders().documents / "userlevels" / fmt::format("Level {}", number),
                   format_level(race::short_level()));
    }
    for (const std::string_view scene : {"selectlevelWorld", "selectlevelEdit"}) {
        player->scene(scene);
        player.run("wait 1500\ndrag 600 240 200 240\nwait 4000");
        const std::vector<std::string> swiped = placed(player->texts());
        player->resize(kSquarish);
        player->wait(1000);
        player->resize(kWide);
        player->wait(1000);
        EXPECT_EQ(placed(player->texts()), swiped) << scene;
    }
}

TEST(RelayoutKeeps, ADialogAndItsAnswerUntilItCloses) {
    Player player;
    player.start();
    player.run("scene menu\nwait 1500");
    const auto top_of_quit = [&player] {
        for (const VisibleText& text : player->texts()) {
            if (text.text == "quit") return text.box().top;
        }
        return 0.0;
    };
    const double wide_top = top_of_quit();
    player.tap_text("quit");
    player->wait(1000);
    player->resize(kSquarish);
    player->wait(1000);
    EXPECT_EQ(top_of_quit(), wide_top) << "The menu waits for the dialog.";
    player.tap_text("  no  ");
    player->wait(1000);
    EXPECT_FALSE(player->has_quit());
    EXPECT_NE(top_of_quit(), wide_top) << "and then takes the new shape.";
    player.tap_text("quit");
    player->wait(1000);
    player->resize(kWide);
    player->wait(1000);
    player.tap_text("sure");
    player->wait(1000);
    EXPECT_TRUE(player->has_quit()) << "The answer still reaches the menu.";
}

/// The box of the topmost visible text that equals `shown`, if there is one.
std::optional<Box> box_of(Player& player, std::string_view shown) {
    std::optional<Box> found;
    for (const VisibleText& text : player->texts()) {
        if (text.text == shown) found = text.box();
    }
    return found;
}

// Both outlive the screen; each stands where one shown at the new shape does.
TEST(RelayoutKeeps, TheGuidesMessageAndATutorialStepInTheirPlaces) {
    Player player;
    player.start();
    player.run("scene menu\nwait 1500");
    const std::string message = player->game().language.get_text("check_network");
    player->game().toast.say("check_network");
    player->wait(1000);
    player->resize(kSquarish);
    player->wait(500);
    const std::optional<Box> carried = box_of(player, message);
    ASSERT_TRUE(carried) << "The message stays on.";
    player->wait(5000);
    player->game().toast.say("check_network");
    player->wait(1500);
    EXPECT_EQ(box_of(player, message), carried);

    tutorial::hello(player->game(), tutorial::Speaker::duva, "editor 2", true);
    player->wait(500);
    player->resize(kWide);
    player->wait(500);
    const std::optional<Box> followed = box_of(player, "Duva");
    ASSERT_TRUE(followed);
    player.run("tap 400 240\nwait 1000");
    ASSERT_FALSE(box_of(player, "Duva")) << "A tap ends the step.";
    tutorial::hello(player->game(), tutorial::Speaker::duva, "editor 2", true);
    player->wait(500);
    EXPECT_EQ(box_of(player, "Duva"), followed);
}

TEST(RelayoutKeeps, TheRideGoingOn) {
    Player player;
    player.start();
    race::enter_career(player);
    player.run("keydown up\nwait 800");
    const ride::Ride* ride = &race::ride_of(player);
    const int frames_before = ride->timAd();
    const auto rider_x = [&player] { return describe_rider(*player)["x"].number().value_or(0); };
    const double x_before = rider_x();
    player->resize(kSquarish);
    player->wait(500);
    EXPECT_EQ(&race::ride_of(player), ride) << "The ride is not built anew.";
    EXPECT_GT(ride->timAd(), frames_before + 20);
    EXPECT_GT(rider_x(), x_before) << "The rider rides on.";
}

INSTANTIATE_TEST_SUITE_P(Devices, Relayout, testing::Values("desktop", "phone"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace kestrane::test
