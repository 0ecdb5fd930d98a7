// The rider as eleven jointed bodies.
#pragma once

#include "platform/physics/world.h"
#include "ride/vehicles/parts.h"

namespace kestrane::ride {

struct Rider {
    /// Standing upright over the point where the vehicle's centre will be.
    Rider(physics::World& world, Vec2 centre);

    const physics::Body& operator[](Part part) const { return bodies[part]; }

    PerPart<physics::Body> bodies;
    /// The joint that holds each part on its way to the torso: neck joint, hips, knees, shoulders, elbows.
    PerPart<physics::Joint> joints;
};

}  // namespace kestrane::ride
