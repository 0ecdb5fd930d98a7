// Which medal a career level's best stands at.
#pragma once

#include "editor/level_file/level.h"

namespace kestrane::career {

enum class Medal { none, bronze, silver, gold };

/// A best equal to a threshold has that medal; a best of 0 is no best. Thresholds whose gold is above 1500 are
/// trick scores, where more is better; all others are times.
Medal medal_for(double best, const Thresholds& thresholds);

}  // namespace kestrane::career
