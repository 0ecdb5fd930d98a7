/*
 * Feeds touches to the editor's tools and compares the level that the document would save. The
 * helpers turn strokes into began, moved and ended touches, which the tools apply to the shared
 * document; undo then works on that document directly. Options are passed with each touch, so a
 * test sets them before the stroke they are meant for. Further tests cover the undo order of a
 * loaded level, the choice of vehicles and the zoom by mouse wheel, without the fixture.
 */
#include "editor/tools/tools.h"

#include <gtest/gtest.h>

#include "level_file/level_file.h"

namespace kestrane::editor {
namespace {

/// An empty level whose world points are its screen points.
class ToolsTest : public testing::Test {
protected:
    void touch(TouchPhase phase, Vec2 at, int finger = 1) { tools.touch(phase, {finger, at}, options); }

    // Sends no moved touch when both points are equal, so a tap is a began and an ended touch at
    // one place.
    void drag(Tool tool, Vec2 from, Vec2 to) {
        options.tool = tool;
        touch(TouchPhase::began, from);
        if (to != from) touch(TouchPhase::moved, to);
        touch(TouchPhase::ended, to);
    }
    void tap(Tool tool, Vec2 at) { drag(tool, at, at); }

    // The third finger shifts by 10 each way before the fingers lift, as a real hand does, and the
    // press must still count.
    void press_three_fingers(Tool tool) {
        options.tool = tool;
        for (const int finger : {1, 2, 3}) touch(TouchPhase::began, {100.0 * finger, 100}, finger);
        touch(TouchPhase::moved, {310, 110}, 3);
        for (const int finger : {1, 2, 3}) touch(TouchPhase::ended, {100.0 * finger, 100}, finger);
    }

    void undo(int times) {
        while (times-- > 0) document.undo();
    }

    Level level() const { return document.to_level(); }

    Clock clock;
    // Stands before the tools, which are constructed with it and with the clock.
    Document document{Level{.view = LevelView{}}, LevelForm::level};
    Tools tools{document, clock, CurveCut{.steps = 10}};
    ToolOptions options;
};

TEST_F(ToolsTest, LinesSnapToTheGridAndToEachOtherAndShortOnesAreDropped) {
    options.snap = true;
    drag(Tool::lines, {14, 15}, {96, 44});
    tap(Tool::lines, {101, 41});
    // With snap on, a new line starts where the last one ended, whichever type that was: this one
    // starts at (100, 40) and not at (300, 300). The tap before it ran from (100, 40) to the same
    // grid point, so it had no length and was dropped.
    drag(Tool::scenery_lines, {300, 300}, {200, 80});
    EXPECT_EQ(level().track, (std::vector<LevelLine>{{{10, 20}, {100, 40}, kBlack}}));
    EXPECT_EQ(level().scenery, (std::vector<LevelLine>{{{100, 40}, {200, 80}, kBlack}}));

    options = {.grid = false};
    // A length of 5.9 is dropped and one of 6 is kept, so the track grows from one line to two.
    drag(Tool::lines, {0, 0}, {5.9, 0});
    drag(Tool::lines, {0, 0}, {6, 0});
    EXPECT_EQ(level().track.size(), 2u);
}

TEST_F(ToolsTest, TheBrushBendsItsLineIntoTenUndoableSegments) {
    drag(Tool::brush, {0, 0}, {100, 0});
    // The second stroke bends the line of the first, and the point where it ends is the control
    // point of a quadratic curve. Halfway along, x is 0.5 * 50 + 0.25 * 100 = 50 and y is 0.5 * 50
    // = 25, which is where segment 5 of 10 starts.
    drag(Tool::brush, {10, 10}, {50, 50});
    ASSERT_EQ(level().track.size(), 10u);
    EXPECT_EQ(level().track[5].start, (Vec2{50, 25}));
    EXPECT_EQ(level().track[9].end, (Vec2{100, 0}));
    undo(9);
    EXPECT_EQ(level().track.size(), 1u);
}

TEST(Brush, CommitsOneLineForEachStepOfItsCutAndTheLastStepOnceMoreWhereTheCutSaysSo) {
    const struct {
        CurveCut cut;
        std::size_t lines;
    } cases[] = {{{.steps = 10}, 10}, {{.steps = 10, .last_step_twice = true}, 11}, {{.steps = 4}, 4}};
    for (const auto& [cut, lines] : cases) {
        SCOPED_TRACE(lines);
        Clock clock;
        Document document{Level{.view = LevelView{}}, LevelForm::level};
        Tools tools{document, clock, cut};
        const ToolOptions options{.tool = Tool::brush};
        for (const auto& [from, to] : {std::pair{Vec2{0, 0}, Vec2{100, 0}}, std::pair{Vec2{10, 10}, Vec2{50, 50}}}) {
            tools.touch(TouchPhase::began, {1, from}, options);
            tools.touch(TouchPhase::moved, {1, to}, options);
            tools.touch(TouchPhase::ended, {1, to}, options);
        }
        const std::vector<LevelLine> track = document.to_level().track;
        ASSERT_EQ(track.size(), lines);
        EXPECT_EQ(track.front().start, (Vec2{0, 0}));
        EXPECT_EQ(track.at(static_cast<std::size_t>(cut.steps) - 1).end, (Vec2{100, 0}))
            << "the steps reach the end of the curve";
        EXPECT_EQ(track.back().start, track.at(static_cast<std::size_t>(cut.steps) - 1).start)
            << "a repeated step covers the same span";
        EXPECT_EQ(track.back().end, (Vec2{100, 0}));
        for (std::size_t i = 0; i < lines; ++i) document.undo();
        EXPECT_TRUE(document.to_level().track.empty()) << "one undo for each line";
    }
}

TEST_F(ToolsTest, TheBrushStartsAgainWhenItsLineWasUndone) {
    drag(Tool::lines, {0, 50}, {100, 50});
    drag(Tool::brush, {0, 0}, {100, 0});
    undo(1);
    // The straight line waiting for its bend is gone, so this stroke draws a new one, and the line
    // of the other tool is not bent in its place.
    drag(Tool::brush, {200, 0}, {300, 0});
    ASSERT_EQ(level().track.size(), 2u);
    EXPECT_EQ(level().track[0].start, (Vec2{0, 50}));
    EXPECT_EQ(level().track[1].start, (Vec2{200, 0}));
}

TEST_F(ToolsTest, AimedItemsPointAtTheFingerAndATapKeepsTheLastAim) {
    tap(Tool::change_gravity, {50, 50});
    drag(Tool::speed_boost, {100, 100}, {200, 100});
    // The tap has no direction of its own and takes the 90 that the boost was dragged to, so the
    // aim is shared between tools. The first tap came before any aim and got 0.
    tap(Tool::way, {300, 100});
    // A bomb has no aim: it lands where the finger lifts, at the grid point nearest to (42, 58).
    drag(Tool::bomb, {0, 0}, {42, 58});
    EXPECT_EQ(level().gravity_changers, (std::vector<Placement>{{{50, 50}, 0}}));
    EXPECT_EQ(level().boosts, (std::vector<Placement>{{{100, 100}, 90}}));
    EXPECT_EQ(level().ways, (std::vector<LevelWay>{{{300, 100}, 90}}));
    EXPECT_EQ(level().bombs, (std::vector<Vec2>{{40, 60}}));
}

TEST_F(ToolsTest, APortalsExitGoesToTheWaitingEntryEvenPastAStamp) {
    tools.bench().load_stamp = [] {
        return Level{.anchor = Vec2{50, 50}, .portals = {{{{60, 70}}, {{160, 70}}, true}}};
    };
    tap(Tool::portal, {10, 10});
    // A portal is left out of the saved level until it has its exit.
    EXPECT_TRUE(level().portals.empty());
    tap(Tool::stamp, {123, 256});
    tap(Tool::portal, {500, 10});
    // The stamp's tap snaps to (120, 260), which is (70, 210) from its anchor, so the entry (60,
    // 70) lands at (130, 280) and the exit (160, 70) at (230, 280).
    EXPECT_EQ(level().portals,
              (std::vector<LevelPortal>{{{{10, 10}}, {{500, 10}}}, {{{130, 280}}, {{230, 280}}, true}}));

    tap(Tool::stamp, {50, 450});  // A bottom corner.
    undo(3);                      // That stamp, the stamped portal and its stamp.
    EXPECT_EQ(level().portals.size(), 1u);
    tap(Tool::portal, {700, 100});
    // Takes back the waiting entry, so the next tap places a new entry and no exit. The document
    // then counts two portals, while the level holds the finished one.
    undo(1);
    tap(Tool::portal, {700, 200});
    EXPECT_EQ(document.count(ItemKind::portal), 2u);
    EXPECT_EQ(level().portals.size(), 1u);
}

TEST_F(ToolsTest, ThreeFingersTakeBackOneItemOfTheToolAndLaterItemsAreStillSaved) {
    drag(Tool::lines, {0, 0}, {100, 0});
    tap(Tool::bomb, {50, 50});
    // No star has been placed, and the press must not take the bomb in its stead.
    press_three_fingers(Tool::star);
    press_three_fingers(Tool::lines);
    EXPECT_TRUE(level().track.empty());
    EXPECT_EQ(level().bombs.size(), 1u);

    undo(3);  // The entry that is left names a line, and there is none.
    drag(Tool::lines, {0, 0}, {100, 0});
    EXPECT_EQ(level().track.size(), 1u);
}

TEST_F(ToolsTest, ASecondFingerCancelsTheStrokeAndZoomsWithoutAnEdit) {
    LifetimeOwner test;
    document.edited.connect(test, [] { ADD_FAILURE() << "a pinch is no edit"; });
    for (const Tool tool : {Tool::lines, Tool::finish, Tool::star, Tool::stamp}) {
        // Each tool starts from the same view, as the zoom of the last round would otherwise carry
        // over.
        document.camera = {{0, 0}};
        options.tool = tool;
        touch(TouchPhase::began, {300, 200}, 1);
        touch(TouchPhase::began, {400, 200}, 2);
        touch(TouchPhase::moved, {250, 200}, 1);
        // The fingers were 100 apart and are now 200 apart, which gives 200%. Their middle stays
        // at (350, 200), the point that must not move on the screen.
        touch(TouchPhase::moved, {450, 200}, 2);
        touch(TouchPhase::moved, {9000, 200}, 2);  // Past the largest zoom.
        touch(TouchPhase::ended, {450, 200}, 2);
        // The finger left over from the pinch must neither draw nor shift the view.
        touch(TouchPhase::moved, {100, 100}, 1);
        touch(TouchPhase::ended, {100, 100}, 1);
        EXPECT_EQ(document.camera.zoom_label(), "200%");
        EXPECT_NEAR(distance(document.camera.to_screen({350, 200}), {350, 200}), 0, 1e-9);
    }
}

TEST_F(ToolsTest, TheEraserTakesWhatItCrossesButOnlyLinesOfItsType) {
    drag(Tool::lines, {0, 100}, {200, 100});
    drag(Tool::scenery_lines, {0, 150}, {200, 150});
    tap(Tool::bomb, {100, 200});
    // A tap on the bomb crosses nothing, so the bomb stays.
    tap(Tool::eraser, {100, 200});
    EXPECT_EQ(level().bombs.size(), 1u);

    options.scenery = true;
    // The stroke crosses both lines and the bomb, but with scenery chosen the track line is left
    // alone.
    drag(Tool::eraser, {100, 50}, {100, 300});
    EXPECT_TRUE(level().bombs.empty() && level().scenery.empty());
    undo(2);  // Both entries are still there, and undo nothing.
    EXPECT_EQ(level().track.size(), 1u);
}

TEST_F(ToolsTest, ItemsAreMovedTurnedAndSwitched) {
    options.pen = {{1, 0, 0}, 10, true};
    drag(Tool::lines, {0, 0}, {100, 0});
    drag(Tool::rotate, {90, 0}, {50, 40});
    drag(Tool::move, {50, 20}, {60, 20});
    // The turn sets the line upright through its middle at x = 50, and the move takes it 10 to the
    // right. The angle is computed in floating point, hence the tolerance.
    EXPECT_NEAR(distance(level().track[0].start, {60, 50}) + distance(level().track[0].end, {60, -50}), 0, 1e-9);
    tools.selection().resize(20, false);
    EXPECT_EQ(level().track[0].thickness, 20);

    tap(Tool::portal, {300, 100});
    tap(Tool::portal, {500, 100});
    // The finger starts 10 beside the exit and keeps that distance, so the exit ends at (500,
    // 200). The entry stays, and the portal remains selected for the switch.
    drag(Tool::move, {510, 100}, {510, 200});
    tools.selection().flip_switch();
    EXPECT_EQ(level().portals, (std::vector<LevelPortal>{{{{300, 100}}, {{500, 200}}, true}}));

    tap(Tool::saw, {700, 100});
    drag(Tool::rotate, {720, 100}, {700, 120});
    EXPECT_EQ(level().saws[0].rotation, 0);
    // There is nothing at this point, so the tap clears the selection.
    tap(Tool::move, {400, 400});
    EXPECT_EQ(tools.selection().item(), nullptr);
}

TEST_F(ToolsTest, TheFinishKeepsOutOfTheBottomCornersAndTheStartDoesNot) {
    drag(Tool::finish, {300, 300}, {750, 450});
    drag(Tool::start, {300, 300}, {750, 450});
    // The corner is refused while the stroke goes on, and the finish stays where the stroke began.
    EXPECT_EQ(document.finish(), (Vec2{300, 300}));
    EXPECT_EQ(document.start(), (Vec2{750, 450}));
}

TEST(Document, UndoesALoadedLevelInReverseFileOrder) {
    Level level = parse_level(kNewLevelTemplate);
    level.gravity_changers = level.saws = {{{1, 2}, 3}, {{4, 5}, 6}};
    level.ways = {{{7, 8}, 9, WayType::back}};
    Document document(level, LevelForm::level);
    EXPECT_EQ(document.to_level().ways, level.ways);
    // The first undo takes the way and the second takes the later saw, so the gravity changers are
    // still complete.
    document.undo();
    document.undo();
    EXPECT_TRUE(document.to_level().ways.empty());
    EXPECT_EQ(document.to_level().saws, (std::vector<Placement>{{{1, 2}, 3}}));
    EXPECT_EQ(document.to_level().gravity_changers, level.gravity_changers);
}

TEST(LevelSettings, TrickLevelsSkipTheVehiclesThatDoNoTricks) {
    LevelSettings settings{.sel_veh_n = 4};
    settings.next_mode();
    std::vector<int> cycle;
    // Each value is noted before the step, so the first one is what the change of mode made of
    // vehicle 4. Seven steps show the six vehicles and the return to 5.
    for (int i = 0; i < 7; ++i, settings.next_vehicle()) cycle.push_back(settings.sel_veh_n);
    EXPECT_EQ(cycle, (std::vector{5, 7, 9, 1, 2, 3, 5}));
}

TEST(WheelZoom, ZoomsAboutThePointerAndNeverTurnsBack) {
    Camera camera{{0, 0}};
    WheelZoom wheel;
    wheel.centre_on({200, 100});
    wheel.turn(camera, 1);
    EXPECT_EQ(camera.zoom_label(), "90%");
    EXPECT_NEAR(distance(camera.to_screen({200, 100}), {200, 100}), 0, 1e-9);
    for (int notch = 0; notch < 30; ++notch) {
        const double before = camera.zoom.x;
        wheel.turn(camera, 1);
        // Equal values are allowed, because the zoom may come to rest at its lower limit.
        EXPECT_LE(camera.zoom.x, before);
    }
    EXPECT_GT(camera.zoom.x, 0.02);
}

}  // namespace
}  // namespace kestrane::editor
