// What a restart at a checkpoint carries over into the new run.
#pragma once

#include <set>

#include "platform/core/geometry.h"

namespace kestrane::ride {

struct Resume {
    Vec2 position;
    double time = 0;
    int score = 0;
    /// By their numbers in the level.
    std::set<int> checkpoints, stars;
};

}  // namespace kestrane::ride
