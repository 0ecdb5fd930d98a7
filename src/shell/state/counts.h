// The counts that the player reads on screen and keeps in files: coins, deaths, experience, and a level's best time
// or score. Each is shown in whole digits and held within one bound, past which a stored one is damaged.
#pragma once

#include <optional>
#include <string>

namespace kestrane {

/// The largest count either side of 0: the experience that the highest player level counts toward, fifteen digits,
/// which still read whole.
inline constexpr double kLargestCount = 100'000'200'000'100;

/// Likes of a level, which no level has more of: a like given on the ride is added to them within an `int`.
inline constexpr int kMostLikes = 1'000'000'000;

/// Rounded to a whole number and held within the bound: "1234", "-20". What is no number reads as "0".
std::string count_text(double count);

/// The count, if there is one and it lies within the bound: a reader takes any other as damaged.
std::optional<double> bounded_count(std::optional<double> count);

/// The finest step of a result: the clock keeps a time to the thousandth, and a score is whole.
inline constexpr double kFinestResult = 0.001;

/// A best time or score as the shortest spelling, "41.208", "1500"; past the digits that it can show whole, the
/// whole number, as a count. What is no number, or no result at all, reads as "0".
std::string best_text(double best);

/// The best, if there is one that a ride could give: positive, no finer than the clock's step, within the bound.
std::optional<double> bounded_best(std::optional<double> best);

}  // namespace kestrane
