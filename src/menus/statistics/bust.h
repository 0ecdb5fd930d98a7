// The rider's head and shoulders in a frame, as the garage has dressed them.
#pragma once

#include "platform/core/geometry.h"
#include "platform/display/handle.h"

namespace kestrane {
struct RiderLook;
}

namespace kestrane::menus {

void add_bust(const Group& parent, Vec2 at, const RiderLook& look);

}  // namespace kestrane::menus
