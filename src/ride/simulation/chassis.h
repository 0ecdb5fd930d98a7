// A vehicle as bodies and joints. What a vehicle does not have is an empty handle.
#pragma once

#include <vector>

#include "platform/physics/world.h"
#include "ride/vehicles/vehicle.h"

namespace kestrane::ride {

struct Wheel {
    physics::Body body;
    physics::Joint pivot;
    /// Torn off; or, for the segway, whose wheel stays on, wrecked.
    bool lost = false;
};

struct Chassis {
    /// Makes the bodies. The rider takes his seat before `add_suspension` completes the vehicle.
    Chassis(physics::World& world, const VehiclePar& par, Vec2 centre);
    void add_suspension(physics::World& world, const VehiclePar& par);

    physics::Body frameBox, pedalBar;
    physics::Joint pedalPivot;
    Wheel front, rear;
    /// Keeps the wheelbase.
    physics::Joint dist;
    std::vector<physics::Body> mounts;
    std::vector<physics::Body> runners;
    /// The hoverboard's feeler for the ground.
    physics::Body sens_skate;

    /// Every body above, and the segway's balance block.
    std::vector<physics::Body> bodies;

private:
    physics::Body add_body(physics::World& world, physics::BodyOptions options, const physics::Fixture& fixture);
    void add_runners(physics::World& world);
    void add_wheels(physics::World& world, const VehiclePar& par);
    void add_balance_block(physics::World& world);
    void add_deck_sensor(physics::World& world);

    Vec2 centre_;
};

}  // namespace kestrane::ride
