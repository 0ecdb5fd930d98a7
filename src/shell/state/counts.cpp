#include "shell/state/counts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kestrane {

std::string count_text(double count) {
    if (std::isnan(count)) return "0";
    // Adding 0 turns the -0 of a small negative count into 0.
    return fmt::format("{:.0f}", std::nearbyint(std::clamp(count, -kLargestCount, kLargestCount)) + 0.0);
}

std::optional<double> bounded_count(std::optional<double> count) {
    if (!count || !(std::abs(*count) <= kLargestCount)) return std::nullopt;
    return count;
}

}  // namespace kestrane
