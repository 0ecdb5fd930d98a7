// Where a rider and a vehicle are at one moment: all that is needed to draw them.
#pragma once

#include "level_file/level.h"
#include "ride/vehicles/parts.h"
#include "ride/vehicles/vehicle.h"

namespace kestrane::ride {

struct Pose {
    /// The wheels that a vehicle does not have stay at the origin.
    Placement frame, pedal_bar, front_wheel, rear_wheel;
    PerPart<Placement> parts;
    bool front_wheel_lost = false, rear_wheel_lost = false;

    /// A point of the frame, given from its centre.
    Vec2 on_frame(Vec2 offset) const { return frame.position + offset.rotated(frame.rotation); }

    friend bool operator==(const Pose&, const Pose&) = default;
};

/// The rider seated and at rest, on a level vehicle at a start marker.
Pose still_pose(const VehiclePar& par, Vec2 start);

}  // namespace kestrane::ride
