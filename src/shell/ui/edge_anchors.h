// Keeps what stands by an edge of the screen at its distance from that edge when the window changes shape.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/display/handle.h"

namespace kestrane {

class Stage;

/// Each time the view changes shape, moves each of `nodes()` (placed in screen points) as far as the edges nearest
/// to it moved: the outer thirds of the screen follow their side, the middle third stays; the upper half follows the
/// top edge and the lower half the bottom edge.
void keep_near_edges(Lifetime owner, Stage& stage, std::function<std::vector<Node>()> nodes);

}  // namespace kestrane
