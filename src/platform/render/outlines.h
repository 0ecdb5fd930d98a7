// Turns shapes and lines into triangles. An edge is smoothed by a rim, one pixel wide, that fades out.
#pragma once

#include "platform/render/batch.h"

namespace kestrane::render {

/// `to_pixels` leads from the object's coordinates to the target's; `alpha` is that of the object and its parents.
void add_shape(Batch& batch, const ShapeNode& shape, const Transform& to_pixels, double alpha);
void add_segment(Batch& batch, const Segment& segment, const Transform& to_pixels, double alpha);

/// Whether it neither rotates nor shears.
bool is_upright(const Transform& transform);

}  // namespace kestrane::render
