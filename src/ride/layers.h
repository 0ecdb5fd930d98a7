// The display layers of a ride, from the bottom up.
#pragma once

#include <array>

#include "platform/display/handle.h"

namespace kestrane {
class Stage;
}

namespace kestrane::ride {

struct Setup;

struct Layers {
    Layers(const Group& view, const Stage& stage, const Setup& setup);

    // In the level's coordinates.
    Group objectGroup;  ///< Scenery and track objects.
    Group main_s;       ///< The race ghosts.
    Group ghostGroup;   ///< The own-best ghost.
    Group main_b;       ///< Blood.
    Group worldGroup;   ///< Solid lines, the finish flag, smoke and explosions.
    Group riderGroup;
    Group main_top;  ///< The race ghosts' name tags.

    // In screen points.
    Group medalLineGroup;  ///< A career level's thresholds: a child group for gold, silver and bronze.
    Group trickTextGroup;
    Group hudGroup;
    Group padGroup;
    Group main3f;  ///< The shade under a menu; it takes every touch.
    Group rideButtonGroup;
    Group restartTextGroup;
    Group resultGroup;  ///< Menus and results. What is added to the scene's view later lies above it.

    /// The groups that the camera moves, which hold the layers in the level's coordinates.
    std::array<Group, 3> filmed;
};

/// Registers the filter that melts drops of blood into blobs.
void define_blood_filter(Stage& stage);

}  // namespace kestrane::ride
