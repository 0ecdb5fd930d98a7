// The prototype's physics toys: walls around the screen, and a rag doll to drag about.
#pragma once

#include "platform/display/handle.h"
#include "platform/physics/world.h"

namespace kestrane::variants {

void add_wall_frame(physics::World& world);
void add_rag_doll(physics::World& world, const Group& parent, Vec2 at);

/// A finger on the node pulls the body along.
void make_draggable(physics::World& world, const Node& node, const physics::Body& body);

}  // namespace kestrane::variants
