// Draws every body's outline over the picture.
#pragma once

#include "platform/display/handle.h"

namespace kestrane::physics {

class World;

/// Replaces the segments by the outlines as they are now, in world coordinates. Call it after each step.
void draw_outlines(const World& world, const Segments& into);

}  // namespace kestrane::physics
