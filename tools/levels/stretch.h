// Which stretch of a level its picture shows: a window of the ride's view, where what the level is about stands.
#pragma once

#include <span>

#include "level_file/level.h"
#include "platform/core/geometry.h"

namespace kestrane::levels {

/// Where the rider stands across a window that follows him, as the ride's camera keeps him: a quarter of the way.
inline constexpr double kRiderAcross = 0.25;

/// The window of `size` level points that has track across enough of its width and, among those, the most hazards
/// and other objects, loops, the rider's line framed whole with the ground under it, the most climbing, falling,
/// flying and bending, the steepest drop, the most whole scenery, and the start and the finish. The windows tried
/// follow `path`, the places of a rider who rides the level, each at the height of the ground that he rides there or
/// midway up his line across it, so that none looks into a pit that nobody rides down; without a path, they are every
/// place along the track. A level with no window of enough track gets the one with the most.
Box telling_window(const Level& level, Vec2 size, std::span<const Vec2> path = {});

}  // namespace kestrane::levels
