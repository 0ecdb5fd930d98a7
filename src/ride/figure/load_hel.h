// A still picture of the player's own rider on a vehicle, as the stored look files describe them.
#pragma once

#include "ride/figure/figure.h"

namespace kestrane::load_hel {

struct Options {
    LookCopy copy = LookCopy::in_effect;
    bool rider_alone = false;  ///< for a level without a vehicle
};

/// Reads the files afresh and adds one group to `group`. `at` is the frame's centre (the monster stands 30 points
/// higher); `vehicle` is 1 to 9.
ride::Figure show(const Folders& folders, const Group& group, Vec2 at, int vehicle, Options options = {});

}  // namespace kestrane::load_hel
