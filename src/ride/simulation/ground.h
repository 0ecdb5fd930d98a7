// The solid lines of a level, as the physics world meets them.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "level_file/level.h"
#include "platform/physics/world.h"
#include "ride/simulation/line_grid.h"

namespace kestrane::ride {

/// Whether a line has a thickness and lies within the physics world.
bool fits_the_world(const LevelLine& line);
/// Whether a solid line can be built: it also needs a length.
bool is_usable(const LevelLine& line);

/// All lines share one body, and each gets its fixture only when something comes near. So neither a restart nor a
/// step costs more on a long level than on a short one, and the lines near a body are found without looking at the
/// others.
class Ground {
public:
    Ground(physics::World& world, const std::vector<LevelLine>& lines);

    /// Makes solid whatever a body at this point can reach within a step. Call it for every moving body before
    /// each step.
    void prepare_around(Vec2 point);

private:
    physics::Body body_;
    std::vector<LevelLine> lines_;
    LineGrid waiting_;
    std::set<std::pair<double, double>> prepared_cells_;
};

}  // namespace kestrane::ride
