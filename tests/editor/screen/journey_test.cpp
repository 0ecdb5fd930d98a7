// A level from the first line to the game server, on both kinds of device.
#include <gmock/gmock.h>

#include "level_file/level_file.h"
#include "platform/files/files.h"
#include "shell/store/account_file.h"
#include "shell/store/documents.h"
#include "tests/editor/screen/author.h"
#include "tests/support/server/test_server.h"

namespace kestrane::test {
namespace {

// The helpers build on each other: the stamp needs the object from make_object, and
// adjust_and_stamp drags and taps at points where draw_lines and place_objects have put things.
// Moving a point in one of them means checking the others and the numbers in the test.
class EditorJourney : public testing::TestWithParam<const char*> {
protected:
    void make_object() {
        author.open_tile(1, "selectobjectEdit");
        author.enter_name("ramp");
        author->drag({400, 230}, {500, 180});
        author.pause_and("exit");
        author.answer("save_changes_b3");
        ASSERT_EQ(author->where(), "selectobjectEdit");
    }

    void draw_lines() {
        author->drag({600, 294}, {700, 294});
        author.press("karand_ic.png");
        author->drag({200, 200}, {300, 200});
        author->drag({250, 190}, {250, 150});
        author.press("Line_sel.png");
        author->drag({320, 200}, {400, 200});
        author->drag({350, 190}, {350, 150});
        author.press("Line_ic.png");
        author->drag({420, 150}, {500, 150});
        author->drag({420, 180}, {500, 180});
        author.press("215.png");
        author->drag({460, 165}, {460, 195});
        author.press("Line_sel_b.png");
    }

    void place_objects() {
        double x = 150;
        // Each pick starts from the picture of the item picked before it: Bomb_b then Saw_b, Saw_b
        // then Min_b, Min_b then Bomb_b. x is shared by both calls, which puts the eleven items 45
        // points apart, from 150 to 600.
        const auto place_each = [&](std::string_view menu, std::initializer_list<std::string_view> items) {
            for (const std::string_view item : items) {
                author.pick(std::exchange(menu, item), item);
                author->drag({x, 110}, {x + 10, 100});
                x += 45;
            }
        };
        place_each("Bomb_b", {"Saw_b", "Min_b", "Bomb_b"});
        place_each("checkpoint_i",
                   {"turbo_b", "gr_on_b", "gr_off_b", "checkpoint_i", "zvezd", "grav_b", "way_b", "portal_b"});
        author->tap({690, 110});

        author.press("end.png");
        author->tap({650, 260});
        author.press("startplayerb.png");
        author->tap({240, 250});
    }

    void adjust_and_stamp() {
        author.press("move.png");
        author->drag({620, 294}, {630, 294});
        author.press("rotate_b.png");
        author->drag({300, 110}, {290, 120});  // The speed boost.
        author.press("Pipet.png");
        author->tap({340, 104});  // The yellow zone.
        EXPECT_EQ(author->gWS().rgb, (Color{1, 1, 0}));

        author.press("sel_obj.png");
        // The ramp saved by make_object is the only object on the shelf, so it takes the first
        // place in the picker.
        author->tap({212, 145});
        EXPECT_TRUE(author.sees("tool:object ramp"));
        author->drag({500, 220}, {500, 230});
        author->drag({150, 220}, {150, 230});
        author.undo();
    }

    // Declared before author, whose initializer reads the address. Members are built in order of
    // declaration and destroyed in reverse, so the server also outlives the player.
    TestServer server;
    Author author{{.device = GetParam(), .server = server.address()}};
};

TEST_P(EditorJourney, ALevelIsDrawnSavedReopenedRiddenAndPublished) {
    server.player("ann");
    // The account on disk names the same player that the server was just given, as the upload is
    // made under that name.
    AccountFile{"ann", kTestPassword}.save(author.folders());
    author.start();
    make_object();

    author.open_tile(1);
    author.enter_name("my hill");
    draw_lines();
    place_objects();
    adjust_and_stamp();
    author.press("camera.png");
    author->wait(2000);
    author.press("save.png");
    author->wait(400);
    EXPECT_TRUE(author.sees(author.text_of("save successful!")));

    // The name was typed with a space and is stored with an underscore.
    const Level level = *author.levels().load("my_hill");
    EXPECT_EQ(level.track.size(), 13u);  // The template's line, a line, a curve and one of the two stamps.
    // The start tapped at (240, 250) is stored as (40, 60), so the view is shifted by (200, 190).
    // The line begun at (600, 294) would then be at (400, 104); its y is stored as 100, and the
    // move by 10 brings x to 410.
    EXPECT_EQ(level.track[1].start, (Vec2{410, 100}));
    EXPECT_EQ(level.scenery.size(), 11u);
    const auto sizes = [](const auto&... blocks) { return std::vector{blocks.size()...}; };
    EXPECT_THAT(sizes(level.low_gravity, level.normal_gravity, level.boosts, level.bombs, level.stars,
                      level.checkpoints, level.gravity_changers, level.saws, level.mines, level.portals, level.ways),
                testing::Each(1u));
    EXPECT_EQ(level.finish, (Vec2{450, 70}));
    EXPECT_EQ(level.start, (Vec2{40, 60}));
    EXPECT_EQ(open_picture(author.levels().picture("my_hill"))->size(), (Vec2{400, 240}));
    EXPECT_THAT(list_folder(author.folders().documents / folder::kOwnLevels),
                testing::ElementsAre("my_hill", "my_hill.jpg"));

    const std::string saved = *read_file(author.levels().file("my_hill"));
    author.pause_and("exit");
    ASSERT_EQ(author->where(), "selectlevelEdit");
    author.open_tile(2);
    // With the file gone, the save has to write the reopened drawing anew, and equal bytes show
    // that loading and saving changed nothing in it.
    remove_file(author.levels().file("my_hill"));
    author.press("save.png");
    EXPECT_EQ(read_file(author.levels().file("my_hill")), saved);

    // RIDE
    author->gWS().login = true;
    // The upload uses up the whole 50.
    author->gWS().money = 50;
    author.press("upload.png");
    author.answer("upload level_b2");
    author->wait(1200);
    EXPECT_TRUE(author.sees("upload successful!"));
    EXPECT_EQ(author->gWS().money, 0);
    EXPECT_EQ(server.visitor().get("lev/my_hill=ann=_1").body, saved);
}

INSTANTIATE_TEST_SUITE_P(On, EditorJourney, testing::Values("desktop", "phone"));

}  // namespace
}  // namespace kestrane::test
