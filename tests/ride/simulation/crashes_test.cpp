/*
 * Crashes riders in the bare simulation, by drops, throws, saws and hard landings, and checks what
 * comes off, what holds and when the run ends. Each run is stepped for a fixed count or until an
 * event, and then the joints, the events and the clock are read. Levels are built for every
 * vehicle in turn, since each has its own shape and weight to survive with.
 */
#include "tests/ride/simulation/test_run.h"

namespace kestrane::ride {
namespace {

constexpr Vehicle kBikes[] = {Vehicle::bicycle, Vehicle::motorcycle, Vehicle::atv, Vehicle::scooter,
                              Vehicle::mini_bike};

Level drop_from(Vehicle vehicle, double height) {
    Level level = flat_level(vehicle);
    // Y grows downwards, so taking away raises the start.
    level.start->y -= height;
    return level;
}

TEST(Crashes, ALightTumbleThrowsTheRiderOffWhole) {
    for (const Vehicle vehicle : kBikes) {
        for (const double turn : {130, 175, 200, 230}) {
            TestRun run(drop_from(vehicle, 50));
            run.throw_at({100, 0}, turn);
            run.go(300);
            EXPECT_FALSE(run.rig().seated()) << number_of(vehicle) << " at " << turn;
            EXPECT_TRUE(run.rider_is_whole()) << number_of(vehicle) << " at " << turn;
        }
    }
}

TEST(Crashes, ALongFallOnTheHeadKillsOnceAndStopsTheClock) {
    for (const Vehicle vehicle : kBikes) {
        for (const double turn : {160, 180, 200}) {
            TestRun run(drop_from(vehicle, 900));
            run.throw_at({}, turn);
            run.go_until<event::Died>(200);
            const double time = run.time();
            // The body goes on tumbling for 100 more steps, which may neither kill again nor move
            // the clock.
            run.go(100);
            EXPECT_EQ(run.count<event::Died>(), 1) << number_of(vehicle) << " at " << turn;
            EXPECT_EQ(run.time(), time);
        }
    }
}

TEST(Crashes, ASawCutsWhatItTouches) {
    Level level = flat_level();
    // At head height: the head goes and the legs stay. The second saw, low at 110, meets the front
    // wheel instead.
    level.saws = {{{300, -25}}};
    TestRun head_high(level);
    head_high.go_until<event::Died>(300, 1);
    EXPECT_FALSE(head_high.holds(Part::head));
    EXPECT_TRUE(head_high.holds(Part::leftLegA));

    level.saws = {{{300, 110}}};
    TestRun in_the_floor(level);
    in_the_floor.go_until<event::WheelLost>(300, 1);
    EXPECT_FALSE(in_the_floor.rig().chassis.front.pivot);
    // Not seated, yet not free either: the bodies joined to the torso outnumber the rider's own
    // parts, so some of the vehicle must be among them.
    EXPECT_FALSE(in_the_floor.rig().seated());
    // He still hangs on by the hands.
    EXPECT_GT(in_the_floor.torso().jointed_bodies().size(), kParts.size());
}

TEST(Crashes, AHardLandingWrecksAWheelThatTheSegwayKeeps) {
    for (const Vehicle vehicle : {Vehicle::bicycle, Vehicle::segway}) {
        TestRun gentle(drop_from(vehicle, 60)), hard(drop_from(vehicle, 1500));
        gentle.go(120);
        EXPECT_TRUE(gentle.lost_nothing());
        // The steps taken are returned, so fewer than 300 means that the event really came.
        EXPECT_LT(hard.go_until<event::WheelLost>(300), 300);
        if (vehicle == Vehicle::segway) {
            // The event comes for the segway too, but its rear wheel stays on its joint.
            EXPECT_TRUE(hard.rig().chassis.rear.pivot);
        }
    }
}

TEST(Crashes, ARiderWithoutAVehicleFallsAloneCurlsUpAndCanFinish) {
    // There is no ground here, and the finish lies 600 points straight below, so falling is enough
    // to reach it.
    Level level{.start = Vec2{0, 0}, .finish = Vec2{0, 600}, .mode = LevelMode::no_vehicle};
    TestRun run(level);
    const Vec2 parked = run.frame().position();
    run.go(40, -1);
    EXPECT_GT(run.rig().rider[Part::leftLegB].rotation() - run.rig().rider[Part::leftLegA].rotation(), 100);
    run.go(120);
    EXPECT_EQ(run.state().outcome, Outcome::finished);
    // The vehicle has not moved, so it was the rider alone who finished.
    EXPECT_EQ(run.frame().position(), parked);
}

}  // namespace
}  // namespace kestrane::ride
