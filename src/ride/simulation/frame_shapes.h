// The collision outline of each vehicle's frame.
#pragma once

#include <vector>

#include "platform/physics/shapes.h"
#include "ride/vehicles/vehicle.h"

namespace kestrane::ride {

/// Only the monster's frame touches the rider.
std::vector<physics::Fixture> frame_fixtures(Vehicle vehicle);

}  // namespace kestrane::ride
