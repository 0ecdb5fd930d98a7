/*
 * Checks the arithmetic of the sticky list on plain numbers first: the order of groups, the places
 * of headers, and how the list drifts, drags and springs back. The last test then scrolls, taps
 * and overpulls the real scene by touch, to show that these rules work together there. Positions
 * grow downwards, so a list scrolled further has a smaller y.
 */
#include <gmock/gmock.h>

#include "platform/runtime/platform.h"
#include "tests/support/player/player.h"
#include "variants/list_view/list_view_scene.h"

namespace kestrane::variants {
namespace {

using testing::ElementsAre;

TEST(ListRules, RowsFallIntoTheGroupsThatTheOrderNamesAndThenIntoTheOthers) {
    const std::vector<std::string> rows{"", "", "A", "A", "B", "A", "C"};
    EXPECT_THAT(category_runs(rows), ElementsAre("A", "B", "A", "C")) << "rows without a category open no group";

    // X goes, as no row has it, and C, which the order did not name, is added at the end. A has
    // two runs but is listed once.
    std::vector<std::string> order{"B", "X", "A"};
    settle_order(order, category_runs(rows));
    EXPECT_THAT(order, ElementsAre("B", "A", "C"));
}

// A header's y is measured within the list, so one pinned after a scroll of 100 has y = 100. At
// 190 it would overlap the next header, so it stops a height above it: 200 - 24 = 176.
TEST(ListRules, AHeaderIsPinnedAtTheTopEdgeUntilTheNextPushesItUp) {
    const double top = 20;
    std::vector<PinnedHeader> headers{{.home = 0, .height = 24}, {.home = 200, .height = 24}};
    place_headers(headers, top, top);
    EXPECT_EQ(headers[0].y, 0);
    EXPECT_EQ(headers[1].y, 200);

    place_headers(headers, top - 100, top);
    EXPECT_EQ(headers[0].y, 100) << "pinned";
    EXPECT_EQ(headers[1].y, 200);

    place_headers(headers, top - 190, top);
    EXPECT_EQ(headers[0].y, 176) << "pushed up by the second header";
    EXPECT_EQ(headers[1].y, 200);

    place_headers(headers, top - 250, top);
    EXPECT_EQ(headers[1].y, 250);
    EXPECT_EQ(headers[0].y, 226);

    place_headers(headers, top, top);
    EXPECT_EQ(headers[0].y, 0) << "back home when scrolled back";
}

TEST(ListRules, ADriftSlowsEveryFrameAndEndsBelowAHundredthOfAPointAMillisecond) {
    // The speed is cut before the step: 1 becomes 0.9, and 10 ms of it add 9 points.
    const Drift fling = drift(100, 1, 10);
    EXPECT_DOUBLE_EQ(fling.speed, 0.9);
    EXPECT_EQ(fling.y, 109);
    EXPECT_TRUE(fling.goes_on);

    // The step is 0.0099 * 16, about 0.16, and the place is rounded down: 99.84 gives 99, while
    // 100.16 gives 100.
    EXPECT_EQ(drift(100, -0.011, 16).y, 99) << "a slow drift upwards still moves a point";
    EXPECT_EQ(drift(100, 0.011, 16).y, 100) << "a slow one downwards does not";
    EXPECT_FALSE(drift(100, 0.009, 16).goes_on);
}

TEST(ListRules, BeyondAnEndTheListMovesAtHalfSpeedAndSpringsBack) {
    const struct {
        double y, top, end;
        std::optional<double> target;
    } cases[] = {
        {30, 20, -500, 20},      // pulled down past the top
        {-600, 20, -500, -500},  // pushed up past the end
        {-10, 20, -500, {}},     // in between
        {5, 20, 10, 20},         // a short list, past its end, goes back to the top
        {15, 20, 10, {}},        // and stays between its end and the top
    };
    for (const auto& c : cases) EXPECT_EQ(spring_target(c.y, c.top, c.end), c.target) << c.y;

    EXPECT_EQ(dragged(0, 10, 20, -500), 10);
    // At 30 the list is already past the top, 20, so half of the 10 counts.
    EXPECT_EQ(dragged(30, 10, 20, -500), 35);
}

TEST(ListView, ScrollsUnderItsPinnedHeadersAndTellsWhichRowWasTapped) {
    test::Player player;
    player.start();
    player->scene("tableView");
    player->wait(500);
    const auto& scene = dynamic_cast<ListViewScene&>(*player->platform().scenes.current());
    const StickyList& list = scene.list();
    const double top = list.view()->position.y;
    ASSERT_FALSE(list.headers().empty());

    player->drag({400, 400}, {400, 100});
    player->wait(2000);
    const double scrolled = list.view()->position.y;
    // The finger moved 300 points, so whatever lies beyond that is the drift after its release.
    EXPECT_LT(scrolled, top - 300) << "a fling carries the list on";
    const auto pinned = [&](const PinnedHeader& header) { return header.y == top - scrolled; };
    EXPECT_TRUE(std::ranges::any_of(list.headers(), pinned)) << "a header stays at the top edge";
    EXPECT_LT(list.headers()[0].y, top - scrolled) << "pushed up by the next";

    player->tap({300, 250});
    player->wait(100);
    EXPECT_EQ(list.view()->position.y, scrolled) << "a tap leaves the list where it is";
    const auto row_under_finger = [&](const VisibleText& text) {
        // The chosen row must be the one drawn within 23 points of the tap, which shows that the
        // scroll is allowed for in finding it.
        return text.text == scene.chosen() && std::abs(text.centre.y - 250) < 23;
    };
    EXPECT_TRUE(std::ranges::any_of(player->texts(), row_under_finger)) << scene.chosen();

    // Three pulls of 300 points are meant to outrun the earlier scroll, so that the list ends up
    // past its top.
    player->drag({400, 150}, {400, 450});
    player->drag({400, 150}, {400, 450});
    player->drag({400, 150}, {400, 450});
    player->wait(2000);
    EXPECT_EQ(list.view()->position.y, top) << "pulled past the top, it springs back";

    player->key("escape");
    player->wait(500);
    EXPECT_EQ(player->where(), "menu");
}

}  // namespace
}  // namespace kestrane::variants
