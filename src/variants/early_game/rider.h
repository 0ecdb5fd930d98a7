// The early rider: eleven plain shapes and their joints.
#pragma once

#include "platform/display/handle.h"
#include "platform/physics/world.h"
#include "variants/older_look/older_look.h"

namespace kestrane::variants::early {

struct Rider {
    struct Side {
        physics::Body thigh, shin, upper_arm, forearm;
        physics::Joint hip, shoulder;
    };

    /// The back limbs go into `behind`, and all else into `in_front`. The head's centre lies 5 below `origin`.
    Rider(physics::World& world, const Group& behind, const Group& in_front, Vec2 origin, RiderColors colors);

    physics::Body head, neck, torso;
    physics::Joint neck_joint;
    Side back, front;
    /// The shapes, each tied to its body.
    std::vector<std::pair<Node, physics::Body>> parts;
};

}  // namespace kestrane::variants::early
