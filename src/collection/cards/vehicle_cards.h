// The figures of the vehicles' cards. Each shows the frame and wheels that the look has in effect.
#pragma once

#include "platform/display/handle.h"
#include "shell/store/vehicle_look.h"

namespace kestrane::collection {

void draw_vehicle(const Group& figure, const VehicleLook& look);
void draw_frame(const Group& figure, const VehicleLook& look);
void draw_wheel(const Group& figure, const VehicleLook& look);

}  // namespace kestrane::collection
