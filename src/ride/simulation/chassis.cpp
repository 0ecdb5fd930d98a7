/*
 * Builds a vehicle from rigid bodies and joints in two steps. The constructor makes the frame,
 * pedal bar, wheels and whatever the vehicle needs besides, and `add_suspension` later joins
 * wheels and mounts to the frame. The joints are anchored where the bodies are at the moment of
 * the call, so the second step must come before anything has moved. `add_body` takes places from
 * the frame's centre and enters each body in `bodies`, while joints are given in world
 * coordinates.
 */
#include "ride/simulation/chassis.h"

#include "ride/simulation/frame_shapes.h"
#include "ride/simulation/marks.h"

namespace kestrane::ride {
namespace {

// Places are points from the frame's centre.

constexpr Vec2 kWeldPoint{26, -6};
// Mounts and pedal bar touch nothing, so their density only adds weight to the vehicle.
constexpr physics::Material kMountMaterial{.density = 0.1};
constexpr physics::Material kPedalBarMaterial{.density = 0.8};

constexpr double kWheelBounce = 0.1;
constexpr double kWheelDamping = 0.2;
constexpr double kRearFriction = 4, kDrivenFrontFriction = 1, kFreeFrontFriction = 0.5;
// Taken off the front wheel's density, so `WheelMas` must be greater than this.
constexpr double kFrontLightness = 0.1;
constexpr physics::Spring kSuspension{.frequency = 10, .damping_ratio = 0.7};

struct Runner {
    Vec2 place;
    double density;
};
// Four discs 18 apart with a radius of 7 leave gaps of 4. The first two are four times as dense as
// the others, which shifts the sled's weight towards them.
constexpr Runner kRunners[] = {{{-25, -4}, 1.2}, {{-7, -4}, 1.2}, {{11, -4}, 0.3}, {{29, -4}, 0.3}};
constexpr double kRunnerRadius = 7, kRunnerFriction = 0.004;

// The segway's block never turns, so springs from the frame to two far points of it pull the frame upright.
constexpr Vec2 kBalanceBlock{-3, 18}, kBalanceBlockSize{10, 10};
constexpr Vec2 kBalanceAnchors[] = {{-30, -30}, {30, -100}};
// Far shorter than the distance to either anchor, so both springs always pull.
constexpr double kBalanceLength = 0.5;
constexpr physics::Spring kBalanceSpring{.frequency = 2.2, .damping_ratio = 6};
/// With softer springs the segway falls over standing still.
constexpr double kBalanceStiffening = 3;

constexpr Vec2 kDeckSensor{0, 35}, kDeckSensorSize{50, 35};
constexpr double kDeckSensorDensity = 0.001;
constexpr double kHoverboardDamping = 6;

}  // namespace

// `centre_` has to be set before the first `add_body`, which adds it to every place. The frame
// itself is made directly, as it lies at the centre.
Chassis::Chassis(physics::World& world, const VehiclePar& par, Vec2 centre) : centre_(centre) {
    frameBox = bodies.emplace_back(world.add_body({.position = centre}));
    for (const physics::Fixture& fixture : frame_fixtures(par.vehicle)) frameBox.add(fixture);

    if (par.vehicle == Vehicle::sled) add_runners(world);
    if (par.has_suspension()) {
        for (const Vec2 place : {par.front_mount(), par.rear_mount()}) {
            mounts.push_back(add_body(world, {.position = place},
                                      {physics::Circle{par.radiusR}, kMountMaterial, physics::kTouchesNothing}));
        }
    }
    pedalBar =
        add_body(world, {.position = par.pedal_bar()},
                 {physics::box({kPedalBarLength, par.podveskaTolh}), kPedalBarMaterial, physics::kTouchesNothing});
    add_wheels(world, par);
    pedalPivot = world.add_pivot(frameBox, pedalBar, pedalBar.position());
    if (par.vehicle == Vehicle::segway) add_balance_block(world);
}

void Chassis::add_suspension(physics::World& world, const VehiclePar& par) {
    // Every mount is welded at the same point of the frame, not at its own place.
    for (const physics::Body& mount : mounts) world.add_weld(frameBox, mount, centre_ + kWeldPoint);
    if (par.vehicle == Vehicle::hoverboard) add_deck_sensor(world);

    const auto join = [&](Wheel& wheel, bool sprung) {
        const Vec2 hub = wheel.body.position();
        wheel.pivot = sprung ? world.add_wheel(frameBox, wheel.body, hub, {1, par.podveskaHOD}, kSuspension)
                             : world.add_pivot(frameBox, wheel.body, hub);
    };
    // The two ends differ: the rear wheel is sprung on all vehicles but the bicycle and the
    // scooter, the front one only where `has_suspension` says so. An unsprung wheel turns on a
    // plain pivot.
    join(rear, par.vehicle != Vehicle::bicycle && par.vehicle != Vehicle::scooter);
    join(front, par.has_suspension());
    // Sprung wheels move against the frame, so a joint between the hubs holds them apart.
    if (par.has_suspension()) {
        dist = world.add_distance(front.body, rear.body, front.body.position(), rear.body.position());
    }
}

/// The position is given from the frame's centre.
physics::Body Chassis::add_body(physics::World& world, physics::BodyOptions options, const physics::Fixture& fixture) {
    options.position += centre_;
    return bodies.emplace_back(world.add_body(options, fixture));
}

void Chassis::add_runners(physics::World& world) {
    for (const Runner& runner : kRunners) {
        // A disc that cannot rotate slides over the ground instead of rolling; the pivot lets the
        // frame tilt about it.
        const physics::Body disc =
            add_body(world, {.position = runner.place, .fixed_rotation = true},
                     {physics::Circle{kRunnerRadius}, {runner.density, kRunnerFriction}, kLightFilter});
        world.add_pivot(frameBox, disc, disc.position());
        runners.push_back(disc);
    }
}

void Chassis::add_wheels(physics::World& world, const VehiclePar& par) {
    const auto add_wheel = [&](Vec2 place, double density, double friction) {
        return add_body(world, {.position = place, .angular_damping = kWheelDamping},
                        {physics::Circle{par.WheelRad}, {density, friction, kWheelBounce}, kLightFilter});
    };
    // A vehicle without this wheel leaves the handle empty.
    if (const auto place = par.front_wheel()) {
        front.body = add_wheel(*place, par.WheelMas - kFrontLightness,
                               par.drives_both_wheels() ? kDrivenFrontFriction : kFreeFrontFriction);
    }
    if (const auto place = par.rear_wheel()) rear.body = add_wheel(*place, par.WheelMas, kRearFriction);
}

void Chassis::add_balance_block(physics::World& world) {
    // Held by no member of its own; it is reached only through `bodies`.
    const physics::Body block =
        add_body(world, {.position = kBalanceBlock, .fixed_rotation = true},
                 {physics::box(kBalanceBlockSize), {.density = 1, .friction = 0}, kLightFilter});
    world.add_pivot(frameBox, block, block.position());
    physics::Spring spring = kBalanceSpring;
    // Stiffness grows with the square of the frequency, so three times the stiffness takes the
    // root of three: 2.2 becomes about 3.81.
    spring.frequency *= std::sqrt(kBalanceStiffening);
    for (const Vec2 anchor : kBalanceAnchors) {
        world.add_distance(frameBox, block, centre_, centre_ + anchor, kBalanceLength, spring);
    }
}

void Chassis::add_deck_sensor(physics::World& world) {
    // Almost weightless, so that the feeler hardly shifts the hoverboard's balance. It is made
    // with the joints, after the rider has taken his seat.
    sens_skate = add_body(world, {.position = kDeckSensor},
                          {physics::box(kDeckSensorSize), {.density = kDeckSensorDensity}, kLightFilter, true});
    world.add_weld(frameBox, sens_skate, centre_ + kWeldPoint);
    // Slows the turning of the whole frame, not of the feeler alone.
    frameBox.set_angular_damping(kHoverboardDamping);
}

}  // namespace kestrane::ride
