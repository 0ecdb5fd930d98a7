#include "shell/state/counts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/files/number_text.h"

namespace kestrane {
namespace {

/// Below this the shortest spelling of 14 digits never turns to an exponent, even when rounding carries it up.
constexpr double kShownWithFraction = 1e13;

}  // namespace

std::string count_text(double count) {
    if (std::isnan(count)) return "0";
    // Adding 0 turns the -0 of a small negative count into 0.
    return fmt::format("{:.0f}", std::nearbyint(std::clamp(count, -kLargestCount, kLargestCount)) + 0.0);
}

std::optional<double> bounded_count(std::optional<double> count) {
    if (!count || !(std::abs(*count) <= kLargestCount)) return std::nullopt;
    return count;
}

std::string best_text(double best) {
    const double size = std::abs(best);
    return size >= kFinestResult && size < kShownWithFraction ? format_number(best) : count_text(best);
}

std::optional<double> bounded_best(std::optional<double> best) {
    if (!best || !(*best >= kFinestResult && *best <= kLargestCount)) return std::nullopt;
    return best;
}

}  // namespace kestrane
