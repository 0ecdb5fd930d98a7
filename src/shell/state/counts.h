// The counts that the player reads on screen and keeps in files: coins, deaths, experience. Each is shown in whole
// digits and held within one bound, past which a stored one is damaged.
#pragma once

#include <optional>
#include <string>

namespace kestrane {

/// The largest count either side of 0: the experience that the highest player level counts toward, fifteen digits,
/// which still read whole.
inline constexpr double kLargestCount = 100'000'200'000'100;

/// Rounded to a whole number and held within the bound: "1234", "-20". What is no number reads as "0".
std::string count_text(double count);

/// The count, if there is one and it lies within the bound: a reader takes any other as damaged.
std::optional<double> bounded_count(std::optional<double> count);

}  // namespace kestrane
