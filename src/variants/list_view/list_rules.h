// The rules of the sticky-header list: how rows fall into groups, and how the list drifts, springs and pins.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kestrane::variants {

/// The category of each run of rows that share one. One that comes back after another is listed again; an empty
/// one is no category.
std::vector<std::string> category_runs(std::span<const std::string> categories);

/// Drops the entries of `order` that are no category, then appends the categories that it lacks, in their order.
void settle_order(std::vector<std::string>& order, std::span<const std::string> categories);

/// Points, in the list's own coordinates.
struct PinnedHeader {
    double home = 0;  ///< where it was built
    double height = 0;
    double y = 0;
};

/// Pins each header that has scrolled above the list's top edge there, until the next header pushes it up.
/// `list_y` is the list's place on the screen, `top` where its top edge lies.
void place_headers(std::span<PinnedHeader> headers, double list_y, double top);

/// Past either end a finger moves the list by half its travel.
double dragged(double list_y, double finger_delta, double top, double end);

/// The list's y after one frame of drifting, and its speed in points a millisecond (positive moves it down).
struct Drift {
    double y = 0;
    double speed = 0;
    bool goes_on = true;
};
Drift drift(double list_y, double speed, double step_ms);

/// Where a list that came to `list_y` springs back to, if it lies beyond an end. `end` is the y at which its last
/// row ends the kept space above the bottom of the screen.
std::optional<double> spring_target(double list_y, double top, double end);

}  // namespace kestrane::variants
