// The size and the body of each kind of track object.
#pragma once

#include "platform/physics/shapes.h"
#include "ride/simulation/marks.h"

namespace kestrane::ride {

/// The side of the square that the object is shown in, points.
double object_size(Mark mark);

physics::Fixture object_fixture(Mark mark);

}  // namespace kestrane::ride
