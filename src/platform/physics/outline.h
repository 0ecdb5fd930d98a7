// Traces a body's shape from a picture.
#pragma once

#include "platform/physics/shapes.h"

namespace kestrane {
struct Bitmap;
}

namespace kestrane::physics {

/// The convex outline of the opaque part of a picture that is shown centred at `size`. No side is shorter than
/// `coarseness` points, unless only eight corners are left. An empty picture gives no corners.
Polygon trace_outline(const Bitmap& picture, Vec2 size, double coarseness);

}  // namespace kestrane::physics
