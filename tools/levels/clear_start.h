// Whether a level's vehicle and rider, as they stand at the start before the first step, touch anything of the track.
#pragma once

#include <string>
#include <vector>

#include "level_file/level.h"

namespace kestrane::levels {

/// What the rider or the vehicle touches at the start, in words: "a solid line", "a star", ...; empty when nothing.
std::vector<std::string> start_contacts(const Level& level);

}  // namespace kestrane::levels
