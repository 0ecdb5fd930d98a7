// How particular heads and frame skins want to be drawn. Ids are a number, or "s" and a skin number.
#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "ride/vehicles/vehicle.h"

namespace kestrane::ride {

/// How a head picture sits on the head's circle.
struct HeadFit {
    Vec2 anchor{0.5, 0.5};
    double head_rot = 0;  ///< added to the head's rotation
    bool hides_circle = false;
};

HeadFit head_custom_par(std::string_view head);

/// The colour of the bicycle's pedal bar; transparent when the skin has none.
Color vehicle_pedal(std::string_view frame_style);

/// The colour of the front suspension bar; transparent when the skin has none.
Color vehicle_podves(Vehicle vehicle, std::string_view frame_style);

}  // namespace kestrane::ride
