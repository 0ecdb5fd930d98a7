// The audio channels that the ride keeps to itself.
#pragma once

namespace kestrane::channel {

inline constexpr int kRolling = 2;
inline constexpr int kEngine = 3;
inline constexpr int kKnock = 4;      ///< light knocks, and the front wheel's hard ones
inline constexpr int kRearWheel = 6;  ///< its hard knocks, and the loss of either wheel
inline constexpr int kBlood = 8;
inline constexpr int kRev = 12;  ///< the sample of an opening throttle
inline constexpr int kSecondEngine = 13;

}  // namespace kestrane::channel
