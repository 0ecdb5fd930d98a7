// The size, the picture and the body of each kind of track object.
#pragma once

#include <string_view>

#include "platform/physics/shapes.h"
#include "ride/simulation/marks.h"

namespace kestrane::ride {

/// The side of the square that the object is shown in, points.
double object_size(Mark mark);

/// Of an object shown as a picture: every kind but the gravity zones and the way markers, which are not seen.
std::string_view object_picture(Mark mark);

physics::Fixture object_fixture(Mark mark);

}  // namespace kestrane::ride
