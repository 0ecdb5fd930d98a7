/*
 * Drives buttons, menu frames and paged tile lists on a blank screen with scripted touches and
 * keys, and checks what their callbacks report. The first tests each build their own widget. The
 * later ones share a fixture that rebuilds the list with `open_list`, moves through it with
 * `swipe` or `walk`, and collects the opened tile numbers in `opened`.
 */
#include "shell/furniture/menu_frame.h"
#include "shell/furniture/tile_pages.h"
#include "tests/shell/ui/blank_screen.h"

namespace kestrane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using NavigationTest = test::BlankScreen;

TEST(GridCursor, NumbersTilesPageByPage) {
    // Columns count on from page to page, and a page holds two rows. With 3 columns, page two
    // starts at tile 7, so column 4, row 2 is 7 + 3 = 10; with 4 columns it starts at 9.
    const std::tuple<GridCursor, int, int> cases[] = {
        {{1, 1}, 3, 1}, {{3, 2}, 3, 6}, {{4, 2}, 3, 10}, {{5, 1}, 4, 9}, {{12, 2}, 4, 24}};
    for (const auto& [cursor, columns, tile] : cases) {
        EXPECT_EQ(cursor.tile(columns), tile);
        EXPECT_EQ(GridCursor::on_tile(tile, columns), cursor);
    }
}

TEST_F(NavigationTest, AButtonActsOnlyOnATouchThatBeginsAndEndsOnIt) {
    int presses = 0;
    const Shape shape = scene().view()->add_rect({100, 100}, {100, 40}, kBlack);
    const Button button(shape, [&] { ++presses; });

    drag({100, 100}, {152, 100});  // Still on it only at its pressed size.
    drag({300, 100}, {100, 100});
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(shape->color, kBlack);

    // The rect reaches 50 and 20 points from its centre, so this touch ends exactly on its corner,
    // where 152 above was just outside.
    drag({100, 100}, {150, 120});
    shape->visible = false;
    button.press();
    shape->remove();
    button.press();
    EXPECT_EQ(presses, 2);
}

TEST_F(NavigationTest, RulesRestOutsideKeyboardModeAndDuringATutorialButAndroidsBackKeyDoesNot) {
    int backs = 0;
    std::vector<std::string> heard;
    MenuFrame frame(scene(), "TITLE");
    frame.add_back([&] { ++backs; });
    frame.start_keys({.key_down = [&](std::string_view key) { heard.emplace_back(key); }});
    platform.system.device = device_profile(Device::android);

    key("escape");
    EXPECT_EQ(backs, 1);
    gWS.tutorial_show = true;
    key("up");
    key("back");
    gWS.tutorial_show = gWS.gamepad = false;
    key("up");
    key("back");
    EXPECT_EQ(backs, 3);
    EXPECT_THAT(heard, IsEmpty());

    gWS.gamepad = true;
    key("c");
    // The same flagged event is dropped for "space" and passed on for "left". The "up" after the
    // scene change reaches nobody, though the frame still exists.
    send(KeyEvent{"space", KeyPhase::down, true});
    send(KeyEvent{"left", KeyPhase::down, true});
    change_scene();
    key("up");
    EXPECT_THAT(heard, ElementsAre("c", "left"));
}

class TilePagesTest : public test::BlankScreen {
protected:
    void open_list(int tiles, std::function<void(int)> on_turn = {}) {
        pages.reset();  // as a screen's own pages go before it does
        change_scene();
        add_cover(scene().view(), kWhite);
        pages.emplace(scene(), scene().view(),
                      TilePages::Options{.on_open = [this](int number) { opened.push_back(number); },
                                         .on_turn = std::move(on_turn)});
        pages->set_tile_count(tiles);
        for (int number = 1; number <= tiles; ++number) pages->add_tile(number, "level");
    }
    void swipe(double distance) {
        drag({400, 150}, {400 + distance, 150});
        wait(600);
    }
    void walk(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) {
            pages->on_key(key);
            wait(200);
        }
    }

    std::optional<TilePages> pages;
    std::vector<int> opened;
};

TEST_F(TilePagesTest, ASwipeOfMoreThanFiftyTurnsToAPageThatExists) {
    open_list(7);
    // Seven tiles make two pages of six. The first 51 has no page before it, -50 is not more than
    // fifty, and -200 finds no third page.
    for (const auto& [distance, page] : {std::pair{51, 1}, {-50, 1}, {-51, 2}, {-200, 2}, {51, 1}, {-300, 2}}) {
        swipe(distance);
        EXPECT_EQ(pages->page(), page) << distance;
    }
    tap({180, 150});
    EXPECT_THAT(opened, ElementsAre(7));
}

TEST_F(TilePagesTest, KeysMoveOnlyOntoTilesAndTurnTheLazyListsPages) {
    std::vector<int> turns;
    open_list(7, [&](int page) { turns.push_back(page); });
    // Traced over tiles 1 to 7: 4, 5, 6, then no tile 10, so 6 opens; 3, 7 on page two, no tile 10
    // again, so 7 opens; then back to 3 on page one.
    walk({"down", "right", "right", "right", "space", "up", "right", "down", "space", "left"});
    EXPECT_THAT(opened, ElementsAre(6, 7));
    EXPECT_THAT(turns, ElementsAre(2, 1));
}

TEST_F(TilePagesTest, ThePlaceAndFocusOfALongerListNeverLeaveAShorterOneEmpty) {
    open_list(24);
    swipe(-100);
    swipe(-100);
    pages->remember_place();
    open_list(24);
    EXPECT_EQ(pages->page(), 3);

    pages->remember_place();
    // Column 9, row 2 would be tile 18, and the remembered page is the third. Six tiles have
    // neither, so the focus falls back to tile 1 and the tap finds tile 2 on page one.
    game.Kn.select_level_career = {9, 2};
    open_list(6);
    pages->paint_focus();
    walk({"space"});
    tap({400, 150});
    EXPECT_THAT(opened, ElementsAre(1, 2));
}

}  // namespace
}  // namespace kestrane
