// The look of the dark cards that the result and the rank panel stand on, which keep them legible over the ride.
#pragma once

#include "platform/core/color.h"

namespace kestrane::race {

inline constexpr double kResultCardCorner = 14;
inline constexpr Color kResultCardFill{0.08, 0.08, 0.1, 0.85};

}  // namespace kestrane::race
