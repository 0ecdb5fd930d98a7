#include "variants/list_view/list_rules.h"

#include <algorithm>
#include <cmath>

namespace kestrane::variants {
namespace {

/// Points a millisecond below which a drift ends.
constexpr double kRestingSpeed = 0.01;
/// The share of the speed that a frame of drifting keeps.
constexpr double kSpeedKept = 0.9;
constexpr double kPastEndShare = 0.5;

}  // namespace

std::vector<std::string> category_runs(std::span<const std::string> categories) {
    std::vector<std::string> runs;
    std::string previous;
    for (const std::string& category : categories) {
        if (category != previous && !category.empty()) runs.push_back(category);
        previous = category;
    }
    return runs;
}

void settle_order(std::vector<std::string>& order, std::span<const std::string> categories) {
    std::erase_if(order,
                  [&](const std::string& entry) { return std::ranges::find(categories, entry) == categories.end(); });
    for (const std::string& category : categories) {
        if (std::ranges::find(order, category) == order.end()) order.push_back(category);
    }
}

void place_headers(std::span<PinnedHeader> headers, double list_y, double top) {
    for (std::size_t i = 0; i < headers.size(); ++i) {
        PinnedHeader& header = headers[i];
        // At its very place it is home too, so that scrolling back exactly to it brings it down.
        if (list_y >= top - header.home) header.y = header.home;
        if (list_y < top - header.home) header.y = top - list_y;
        if (i == 0) continue;
        PinnedHeader& before = headers[i - 1];
        if (header.y < before.y + header.height) before.y = header.y - header.height;
    }
}

double dragged(double list_y, double finger_delta, double top, double end) {
    const bool past_an_end = list_y > top || list_y < end;
    return list_y + (past_an_end ? finger_delta * kPastEndShare : finger_delta);
}

Drift drift(double list_y, double speed, double step_ms) {
    Drift next{.y = list_y, .speed = speed};
    if (std::abs(speed) < kRestingSpeed) {
        next.speed = 0;
        next.goes_on = false;
    }
    next.speed *= kSpeedKept;
    // Rounding down keeps a slow drift upwards going a point a frame, and stops a slow one downwards.
    next.y = std::floor(list_y + next.speed * step_ms);
    return next;
}

std::optional<double> spring_target(double list_y, double top, double end) {
    if (list_y > top) return top;
    if (list_y < end) return end < 0 ? end : top;
    return std::nullopt;
}

}  // namespace kestrane::variants
