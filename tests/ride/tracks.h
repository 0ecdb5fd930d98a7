// Small levels for the ride's tests.
#pragma once

#include "level_file/level.h"
#include "ride/vehicles/vehicle.h"

namespace kestrane::ride {

/// The height of the flat track, and that of a bicycle's frame on it.
inline constexpr double kFloor = 100, kRidingHeight = 59;

/// An endless floor with the start just above it, at x 0.
inline Level flat_level(Vehicle vehicle = Vehicle::bicycle) {
    return {.start = Vec2{0, vehicle == Vehicle::monster ? 30.0 : 55.0},
            .finish = Vec2{49000, kRidingHeight},
            .track = {{{-5000, kFloor}, {50000, kFloor}}},
            .vehicle = number_of(vehicle)};
}

}  // namespace kestrane::ride
