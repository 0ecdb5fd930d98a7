// The studio's levels that a new server lists first, so that its lists, challenges and races have something to offer.
#pragma once

#include <string>
#include <vector>

#include "level_file/level.h"

namespace kestrane::backend {

struct StarterLevel {
    std::string name;  ///< a plain name, unique in the set
    Level level;       ///< with a start, a finish and a vehicle
};

/// Always the same levels, for every vehicle, from gentle to bumpy.
std::vector<StarterLevel> starter_set();

}  // namespace kestrane::backend
