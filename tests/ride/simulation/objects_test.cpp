/*
 * Rides and throws test runs into the objects of a level, one kind or combination at a time, and
 * checks the events, velocities and positions that follow. Many levels have no track, or begin in
 * weightlessness, so that one object's effect can be told from everything else. Speeds and places
 * are in points, 30 to the metre, and 60 steps make a second. The last test leaves the simulation
 * aside and holds the stored collision shapes against the pictures.
 */
#include "platform/display/picture.h"
#include "platform/physics/outline.h"
#include "ride/simulation/object_shapes.h"
#include "tests/ride/simulation/test_run.h"
#include "tests/support/temp_folders.h"

namespace kestrane::ride {
namespace {

Vec2 on_track(double x) {
    return {x, kRidingHeight};
}

TEST(Objects, TheLastStarFinishesInPlaceOfTheFlag) {
    Level level = flat_level();
    // The flag stands before both stars, so the rider passes it first. The run must go on until
    // the second star.
    level.finish = on_track(200);
    level.stars = {on_track(400), on_track(700)};
    level.checkpoints = {on_track(550)};
    TestRun run(level);
    run.go_until<event::Finished>(600, 1);
    EXPECT_EQ(run.count<event::StarTaken>(), 2);
    EXPECT_EQ(run.count<event::CheckpointLit>(), 1);
    // The frame is about 60 points short of the star at 700, because the star is touched before
    // the frame's middle gets there.
    EXPECT_NEAR(run.frame().position().x, 640, 30);

    const double result = run.result();
    // Throttle is still given after the finish, and must change neither the result nor the input.
    run.go(30, 1);
    EXPECT_EQ(run.result(), result);
    EXPECT_EQ(run.state().throttleInput, 0);
}

TEST(Objects, NothingIsWonAtTheStartOrByAnEmptyVehicle) {
    Level level = flat_level();
    // A star right on the start is within reach from the first step, but may not be taken during
    // the grace frames.
    level.stars = {*level.start};
    Simulation at_once(level);
    at_once.start();
    for (int i = 0; i < RunState::kGraceFrames; ++i) at_once.step();
    EXPECT_EQ(at_once.state().starsTaken, 0);

    level.stars = {on_track(2000)};
    TestRun run(level);
    run.go(200, 1);
    run.bail_out();
    // Takes the rider out of the world, so that only the vehicle rolls on over the star.
    for (const physics::Body& part : run.rig().rider.bodies.values) part.set_active(false);
    run.go(600);
    EXPECT_GT(run.frame().position().x, 2000);
    EXPECT_EQ(run.state().starsTaken, 0);
}

TEST(Objects, ZonesSwitchGravityAndChangersTurnIt) {
    // Nothing to stand on: the rider falls past 100, 300 and 600 in that order, and keeps falling
    // through the weightless stretch by his own speed.
    Level level{.start = Vec2{0, 0}};
    level.low_gravity = {{0, 100}};
    level.gravity_changers = {{{0, 600}, 90}};
    level.normal_gravity = {{0, 300}};
    TestRun run(level);
    std::vector<Vec2> gravities{run.world().gravity()};
    for (int i = 0; i < 160; ++i) {
        run.go(1);
        // Only changes are kept, so the list is the order of switches, however long each one
        // lasted.
        if (run.world().gravity() != gravities.back()) gravities.push_back(run.world().gravity());
    }
    const Vec2 expected[] = {{0, 14.9}, {0, 0}, {0, 14.9}, {14.9, 0}};
    // Has to hold before the loop below, which reads both lists by the same index.
    ASSERT_EQ(gravities.size(), std::size(expected));
    for (std::size_t i = 0; i < gravities.size(); ++i) EXPECT_LT(distance(gravities[i], expected[i]), 1e-4) << i;
}

TEST(Objects, ABoostPushesOnceForTheFrameAndEachWheel) {
    // Without weight the vehicle hangs at the boost, and all its sideways speed comes from the
    // pushes.
    Level level{.start = Vec2{0, 0}, .low_gravity = {{0, 0}}, .boosts = {{{0, 0}, 90}}};
    TestRun run(level);
    run.go(40);
    // 75 pushes of 15 N for 1/60 s, on a bicycle and rider of 5.5 kg.
    EXPECT_NEAR(run.frame().velocity().x, 75 * 15 / 60.0 / 5.5 * 30, 4);
}

TEST(Objects, ABombTakesTheWheelAndSetsOffItsNeighbour) {
    Level level = flat_level();
    // The second bomb is 65 points from the first and goes off 13 steps after it. The third, 535
    // farther on, must stay whole.
    level.bombs = {{300, 83}, {365, 83}, {900, 83}};
    TestRun run(level);
    run.go_until<event::Exploded>(300, 1);
    EXPECT_TRUE(run.rig().chassis.front.lost);
    EXPECT_EQ(run.go_until<event::Exploded>(100), 13);
    run.go(200);
    EXPECT_EQ(run.count<event::Exploded>(), 2);
}

TEST(Objects, AMineExplodesAfterItsFuseAndKillsWhoeverStays) {
    Level level = flat_level();
    level.mines = {{{0, 75}}};
    TestRun run(level);
    EXPECT_EQ(run.go_until<event::Exploded>(300), 139);
    // The blast has been announced but has not struck yet; two steps later the rider is dead.
    EXPECT_TRUE(run.lost_nothing());
    run.go(2);
    EXPECT_TRUE(run.state().isDead);
}

TEST(Objects, ASmallPortalTurnsTheSpeedAndItsExitSendsNothingBack) {
    Level level{.start = Vec2{0, 0}, .low_gravity = {{0, 0}}};
    // The entrance is not turned and the exit is turned by -90, so a speed of 300 to the right
    // comes out as 300 upwards.
    level.portals = {{{{200, 0}}, {{5000, 0}, -90}, true}};
    TestRun run(level);
    run.throw_at({300, 0});
    run.go(120);
    // The exit is itself the end of a portal. A second use would mean that it had sent the rider
    // back.
    EXPECT_EQ(run.count<event::PortalUsed>(), 1);
    EXPECT_LT(distance(run.frame().velocity(), {0, -300}), 5);
}

TEST(Objects, AFallenRiderHisLostLegAndHisVehicleEachTakeAPortalAlone) {
    Level level{.start = Vec2{0, 0}, .low_gravity = {{0, 0}}};
    level.portals = {{{{300, 0}}, {{5000, 0}}}};
    TestRun run(level);
    run.bail_out();
    // With this joint gone the leg is a traveller of its own, beside the rider who has bailed out
    // and the empty vehicle.
    run.rig().rider.joints[Part::leftLegA].remove();
    const physics::Body travellers[] = {run.torso(), run.rig().rider[Part::leftLegB], run.frame()};
    for (const physics::Body& traveller : travellers) {
        // Whoever went before must not have dragged this one along.
        EXPECT_LT(traveller.position().x, 1000);
        // Every body still joined to the traveller gets the same speed, so the group moves as one.
        // In 100 steps it covers 500 points, well past the entrance at 300.
        for (const physics::Body& body : traveller.jointed_bodies()) body.set_velocity({300, 0});
        run.go(100);
        for (const physics::Body& body : traveller.jointed_bodies()) EXPECT_GT(body.position().x, 5000);
    }
    EXPECT_EQ(run.count<event::PortalUsed>(), 3);
}

TEST(Ways, MoveAnObjectFromTheStartOnUntilAMarkerStopsOrReturnsIt) {
    Level level = flat_level();
    level.stars = {{1000, -500}};
    level.saws = {{{1000, -1000}}};
    // An angle of 90 sends an object right and 0 sends it up. The star meets only a stop. The saw
    // goes right, is turned upwards near 1240, and is sent back the same way by the last marker.
    level.ways = {{{1000, -500}, 90},
                  {{1200, -500}, 0, WayType::stop},
                  {{1000, -1000}, 90},
                  {{1240, -1000}, 0},
                  {{1200, -1250}, 0, WayType::back}};
    TestRun run(level);
    // References to the live positions, which follow the objects as the run goes on.
    const Vec2 &star = run.track()[0].placement.position, &saw = run.track()[1].placement.position;
    EXPECT_EQ(star, level.stars[0]);
    run.go(60);
    EXPECT_NEAR(star.x, 1100, 0.01);

    Box swept = Box::around(saw, {});
    // Lets the saw get into its round trip first. The 600 steps after this are then measured, and
    // the box keeps the farthest points reached.
    run.go(600);
    for (int i = 0; i < 600; ++i) {
        run.go(1);
        swept = swept.joined(Box::around(saw, {}));
    }
    // Objects react when they come near a marker, not at its centre: the star stops about 38
    // points before the one at 1200.
    EXPECT_NEAR(star.x, 1162, 3);
    EXPECT_NEAR(swept.left, 1000, 0.01);
    EXPECT_NEAR(swept.right, 1192, 4);
    EXPECT_NEAR(swept.top, -1202, 4);
}

TEST(Ways, NeitherMoveNorLightWhatIsGone) {
    Level level = flat_level();
    // The star runs ahead at 100 points per second, and the rider catches it.
    level.stars = {on_track(300), on_track(5000)};
    level.ways = {{on_track(300), 90}};
    // The mine's fuse is lit by the wheel, and the bomb's blast sets it off first.
    level.mines = {{{1000, 92}}};
    level.bombs = {{1050, 83}};
    TestRun run(level);
    // After the bomb, in drawing order.
    const Vec2& star = run.track()[1].placement.position;
    // The places in the track follow drawing order, so this makes sure that the reference is to
    // the star.
    ASSERT_EQ(run.track()[1].mark, Mark::zvezd);

    // The star far ahead at 5000 keeps the run from finishing when this one is taken.
    run.go_until<event::StarTaken>(300, 1);
    const Vec2 taken_at = star;
    // The star began at 300, so it was moving when it was caught.
    EXPECT_GT(taken_at.x, 350);
    run.go_until<event::Exploded>(300, 1);
    // The first explosion is the bomb's and this one the mine's, set off by the blast.
    run.go_until<event::Exploded>(100);
    ASSERT_EQ(run.count<event::Exploded>(), 2);
    const int blinks = run.count<event::MineBlinked>();
    EXPECT_GT(blinks, 0);
    run.go(200);
    // A way would have carried the star about 333 points farther in these 200 steps, and a fuse
    // still burning would have blinked.
    EXPECT_EQ(star, taken_at);
    EXPECT_EQ(run.count<event::MineBlinked>(), blinks);
}

TEST(ObjectShapes, MatchTheirPictures) {
    const test::TempFolders folders;
    const std::tuple<Mark, const char*, double> objects[] = {{Mark::grav, "grav.png", 8},
                                                             {Mark::way, "way_0.png", 8},
                                                             {Mark::saw, "saw.png", 12},
                                                             {Mark::min, "min.png", 12},
                                                             {Mark::portal, "portal.png", 12}};
    // How far a polygon stretches in one direction: the corners are turned by the angle and the
    // largest x is taken. A corner at (10, 0) reaches 10 at angle 0 and nothing at 90.
    const auto reach = [](const physics::Polygon& polygon, double angle) {
        double farthest = 0;
        for (const Vec2 corner : polygon.corners) farthest = std::max(farthest, corner.rotated(angle).x);
        return farthest;
    };
    for (const auto& [mark, file, coarseness] : objects) {
        const Picture picture = open_picture(folders.resources / file);
        ASSERT_TRUE(picture) << file;
        const auto traced =
            physics::trace_outline(picture->pixels(), {object_size(mark), object_size(mark)}, coarseness);
        const auto stored = std::get<physics::Polygon>(object_fixture(mark).geometry);
        // Comparing the reach in 24 directions lets the two outlines differ in the number and
        // order of their corners.
        for (double angle = 0; angle < 360; angle += 15)
            EXPECT_NEAR(reach(stored, angle), reach(traced, angle), 3) << file;
    }
}

}  // namespace
}  // namespace kestrane::ride
